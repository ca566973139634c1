// The reaction dispatcher as TVS.BIN holds it: every reaction kind to its routine at TVS.BIN's address,
// the kinds without one, and the inner entries of the comparison chain and its jump stubs.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = GT_SCRATCH;

const std::map<uint32_t, uint32_t> ROUTINES = {
    {2, 0x0606C63C},  {3, 0x0606C766},  {4, 0x0606C71E},   {5, 0x0606C6AC},  {6, 0x0606C7F0},
    {7, 0x0606C83A},  {8, 0x0606CA84},  {9, 0x0606CB6C},   {10, 0x0606CC56}, {11, 0x0606CCB8},
    {12, 0x0606CCF6}, {13, 0x0606CDD8}, {14, 0x0606D198},  {15, 0x0606D230}, {16, 0x0606D2DA},
    {17, 0x0606D2DA}, {18, 0x0606D360}, {19, 0x0606D360},  {20, 0x0606CEC0}, {21, 0x0606CF5C},
    {22, 0x0606D014}, {23, 0x0606D0B0}, {24, 0x0606D152},  {25, 0x0606D152}, {26, 0x0606D3F8},
    {27, 0x0606D3F8}, {28, 0x0606D42A}, {29, 0x0606D42A},  {34, 0x0606C6F2}, {35, 0x0606C6F2},
    {36, 0x0606C7AC}, {37, 0x0606C7AC}, {53, 0x0606DA9C},  {64, 0x0606C882}, {65, 0x0606C8D0},
    {66, 0x0606C934}, {67, 0x0606C9B6}, {255, 0x0606BED0},
};

// Runs entry with R0 = kind (for the chain entries) or byte +275 = kind; the routine it jumped to, 0
// for a return.
uint32_t dispatch(uint32_t entry, uint32_t kind) {
    guest_fixture f(&tvs_module);
    for (const auto &[k, routine] : ROUTINES) f.stub(routine);
    f.put8(A + 275, kind);
    f.c.r[0] = kind;
    f.c.r[4] = A;
    f.run(entry);
    EXPECT_TRUE(f.changes().empty());
    if (f.calls.empty()) return 0;
    EXPECT_EQ(f.calls.size(), 1u);
    EXPECT_EQ(f.calls[0].r[4], A);
    return f.calls[0].addr;
}

TEST(TvsReactionDispatcher, EveryKindToItsRoutine) {
    for (uint32_t kind = 0; kind < 256; ++kind) {
        SCOPED_TRACE(kind);
        auto it = ROUTINES.find(kind);
        EXPECT_EQ(gt_hex(dispatch(0x0606AA10, kind)), gt_hex(it == ROUTINES.end() ? 0u : it->second));
    }
}

// Each chain entry tests only the kinds from its own on; the stubs jump whatever the kind.
TEST(TvsReactionDispatcher, ChainEntriesAndJumpStubs) {
    struct {
        uint32_t entry, first;
    } chain[] = {{0x0606AA36, 6}, {0x0606AA5C, 11}, {0x0606AA84, 16}, {0x0606AAAC, 21}, {0x0606AAF4, 37}};
    for (const auto &c : chain) {
        for (const auto &[kind, routine] : ROUTINES) {
            SCOPED_TRACE(gt_hex(c.entry) + " kind " + std::to_string(kind));
            EXPECT_EQ(gt_hex(dispatch(c.entry, kind)), gt_hex(kind >= c.first ? routine : 0u));
        }
    }
    struct {
        uint32_t entry, routine;
    } stubs[] = {{0x0606AB1C, 0x0606C63C}, {0x0606AB4E, 0x0606CC56}, {0x0606AB8A, 0x0606D014}};
    for (const auto &s : stubs) {
        SCOPED_TRACE(gt_hex(s.entry));
        EXPECT_EQ(gt_hex(dispatch(s.entry, 0)), gt_hex(s.routine));
    }
}

}  // namespace
