// Skarnel.exe carries an application manifest that makes it DPI aware, so that on a scaled
// display the pointer, the screen's bounds and the copies from the screen all speak physical
// pixels. Wine treats every program as DPI aware, so only the manifest itself can be checked here.
#include <gtest/gtest.h>

#include <string>

#include "support/skarnel_session.h"

namespace {

std::string ManifestOf(const std::string& program) {
  HMODULE module = LoadLibraryExA(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (!module) return "<no module>";
  std::string text = "<no manifest>";
  // The loader reads the manifest of a program from resource 1 of type RT_MANIFEST.
  if (HRSRC resource = FindResourceA(module, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24))) {
    const auto* bytes = static_cast<const char*>(LockResource(LoadResource(module, resource)));
    if (bytes) text.assign(bytes, SizeofResource(module, resource));
  }
  FreeLibrary(module);
  return text;
}

TEST(SkarnelManifest, DeclaresPerMonitorDpiAwarenessWithTheSystemAwareFallback) {
  const std::string manifest = ManifestOf(SkarnelPath());
  for (const char* setting : {
           // Windows 10 1607 and later: per monitor, version 2 where there is one.
           R"(<dpiAwareness xmlns="http://schemas.microsoft.com/SMI/2016/WindowsSettings">PerMonitorV2, PerMonitor</dpiAwareness>)",
           // Windows 8.1 to 10: per monitor; Vista to 8: system aware.
           R"(<dpiAware xmlns="http://schemas.microsoft.com/SMI/2005/WindowsSettings">true/pm</dpiAware>)",
           R"(<requestedExecutionLevel level="asInvoker" uiAccess="false"/>)",
       }) {
    EXPECT_NE(manifest.find(setting), std::string::npos) << setting << "\nnot in:\n" << manifest;
  }
}

}  // namespace
