// Runs the built Pointwell.dll against the real pointer.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "support/library.h"
#include "support/pointer.h"

namespace {

using FindMouseFn = std::int32_t (*)(std::int32_t*, std::int32_t*);
using TestMultiplyFn = std::int32_t (*)(std::int32_t, std::int32_t);

class PointwellTest : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running, so no test calls through a null
  // function pointer. The handle is checked before names are looked up in it.
  void SetUp() override {
    ASSERT_NE(library_.handle(), nullptr) << "cannot load " << POINTWELL_PATH;
    findMouse_ = library_.Bind<FindMouseFn>("FindMouse");
    testMultiply_ = library_.Bind<TestMultiplyFn>("TestMultiply");
    ASSERT_NE(findMouse_, nullptr);
    ASSERT_NE(testMultiply_, nullptr);
  }

  Library library_{POINTWELL_PATH};
  FindMouseFn findMouse_ = nullptr;
  TestMultiplyFn testMultiply_ = nullptr;
};

TEST_F(PointwellTest, FindMouseWritesThePointerPosition) {
  for (const POINT target : {POINT{0, 0}, POINT{321, 123}, POINT{1023, 767}}) {
    SCOPED_TRACE(testing::Message() << target.x << "," << target.y);
    ASSERT_TRUE(MovePointer(target.x, target.y));
    // 77 matches no target coordinate, so an output left unwritten fails the check.
    std::int32_t x = 77, y = 77;
    EXPECT_NE(findMouse_(&x, &y), 0);
    EXPECT_EQ(x, target.x);
    EXPECT_EQ(y, target.y);
  }
}

// Replaces the library's imported GetCursorPos by a failing one: the only way to see the failure
// branch of the real library, since the real call does not fail here.
BOOL WINAPI FailingGetCursorPos(LPPOINT point) {
  // Fills in a plausible position although it fails. The test can then tell -1 written by the
  // library from values merely passed through.
  point->x = 5;
  point->y = 6;
  return FALSE;
}

// Finds the address cell through which the module calls an imported function, or null if it is not
// imported by name. Offsets in the headers count from the module's base. Each imported DLL has two
// parallel tables, one with names and one with the addresses filled in by the loader, so both
// pointers must advance together.
void** ImportSlot(HMODULE module, const char* dll, const char* function) {
  auto* base = reinterpret_cast<unsigned char*>(module);
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const auto& directory = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  for (auto* imports = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + directory.VirtualAddress);
       imports->Name != 0; ++imports) {
    // DLL names are compared without regard to case, function names with it.
    if (_stricmp(reinterpret_cast<const char*>(base + imports->Name), dll) != 0) continue;
    auto* names = reinterpret_cast<IMAGE_THUNK_DATA*>(base + imports->OriginalFirstThunk);
    auto* slots = reinterpret_cast<void**>(base + imports->FirstThunk);
    for (; names->u1.AddressOfData != 0; ++names, ++slots) {
      // An entry imported by ordinal holds a number, not the offset of a name, and must not be
      // followed.
      if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
      const auto* byName = reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
      if (std::strcmp(reinterpret_cast<const char*>(byName->Name), function) == 0) return slots;
    }
  }
  return nullptr;
}

// The cell may lie in read-only memory, so it is made writable for the store and then gets its
// former protection back.
void WriteSlot(void** slot, void* value) {
  DWORD old;
  VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &old);
  *slot = value;
  // VirtualProtect fails without a place to store the previous protection, so `old` serves again.
  VirtualProtect(slot, sizeof *slot, old, &old);
}

TEST_F(PointwellTest, FindMouseWritesMinusOneWhenThePositionCannotBeRead) {
  void** slot = ImportSlot(library_.handle(), "user32.dll", "GetCursorPos");
  ASSERT_NE(slot, nullptr);
  void* real = *slot;
  WriteSlot(slot, reinterpret_cast<void*>(&FailingGetCursorPos));
  std::int32_t x = 77, y = 77;
  const std::int32_t result = findMouse_(&x, &y);
  // Puts the real function back before anything is checked, so later calls in this process do not
  // meet the failing one.
  WriteSlot(slot, real);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(x, -1);
  EXPECT_EQ(y, -1);
}

TEST_F(PointwellTest, TestMultiplyKeepsTheLow32BitsOfTheProduct) {
  struct Case {
    std::int32_t a, b, product;
  };
  // 65536 * 65536 is 2^32, whose low 32 bits are 0; 2147483647 * 2 is 4294967294, which reads as
  // -2 when signed.
  const Case cases[] = {{6, 7, 42},          {-3, 5, -15},        {65536, 65536, 0},
                        {2147483647, 2, -2}, {INT32_MIN, -1, INT32_MIN}, {0, INT32_MIN, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(testMultiply_(c.a, c.b), c.product) << c.a << " * " << c.b;
  }
}

}  // namespace
