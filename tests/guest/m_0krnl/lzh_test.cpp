// The LZ handler families, each entry against a model of its operation (bytes, registers, the
// stack words of the nested ones), and whole streams through the stream decoder with a table that
// names every family.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "guest/m_0krnl/module.h"
#include "harness/guest_fixture.h"

namespace {

// Checks the handler entries against a small C++ model that performs the same byte operations on a
// vector. One table gives each entry's address, operation and byte count, and it drives both the
// single-entry test and the code table of the random streams. The model keeps its own R0, R1, R6,
// R7, R12 and R13, so a run is compared by its registers as well as its output. R6 is the read
// position in the stream, R7 the write position, and R1 the source of a copy, which must equal R7
// when an operation starts. Further tests pin down the nested calls, the memory limits and one
// stream worked out by hand.
enum kind { BREF, BCONT, LIT, FBYTE, FZERO, REP, RCONT, DIST };
// n is the number of bytes written. reg and bias stay 0 outside DIST, where the copy starts at R7
// - reg + bias: {0x0600C118, DIST, 1, 12, 2} copies one byte from R7 - R12 + 2.
struct member {
    uint32_t addr;
    kind k;
    uint32_t n;
    int reg = 0, bias = 0;  // DIST: R12 or R13, and the bias
};

// Every handler entry with its operation and count.
const member members[] = {
    {0x0600B4A4, BREF, 2},          {0x0600B4B6, BREF, 3},          {0x0600B4CC, BREF, 4},
    {0x0600B4E6, BREF, 5},          {0x0600B504, BREF, 6},          {0x0600B526, BREF, 7},
    {0x0600B54C, BREF, 8},          {0x0600B576, BREF, 9},          {0x0600B5A4, BREF, 10},
    {0x0600B5D6, BREF, 11},         {0x0600B60C, BREF, 12},         {0x0600B646, BREF, 13},
    {0x0600B684, BREF, 14},         {0x0600B6C6, BREF, 15},         {0x0600B70C, BREF, 16},
    {0x0600B712, BCONT, 16},        {0x0600B756, BREF, 17},         {0x0600B764, BREF, 18},
    {0x0600B776, BREF, 19},         {0x0600B78C, BREF, 20},         {0x0600B7A6, BREF, 21},
    {0x0600B7C4, BREF, 22},         {0x0600B7E6, BREF, 23},         {0x0600B80C, BREF, 24},
    {0x0600B816, BREF, 25},         {0x0600B820, BREF, 26},         {0x0600B82A, BREF, 27},
    {0x0600B834, BREF, 28},         {0x0600B83E, BREF, 29},         {0x0600B848, BREF, 30},
    {0x0600B852, BREF, 31},         {0x0600B85C, BREF, 32},         {0x0600B866, LIT, 1},
    {0x0600B86E, LIT, 2},           {0x0600B87A, LIT, 3},           {0x0600B88A, LIT, 4},
    {0x0600B89E, LIT, 5},           {0x0600B8B6, LIT, 6},           {0x0600B8D2, LIT, 7},
    {0x0600B8F2, LIT, 8},           {0x0600B916, LIT, 9},           {0x0600B93E, LIT, 10},
    {0x0600B96A, LIT, 11},          {0x0600B99A, LIT, 12},          {0x0600B9CE, LIT, 13},
    {0x0600BA06, LIT, 14},          {0x0600BA42, LIT, 15},          {0x0600BA82, LIT, 16},
    {0x0600BAC6, LIT, 16},          {0x0600BB0A, LIT, 17},          {0x0600BB12, LIT, 18},
    {0x0600BB1E, LIT, 19},          {0x0600BB2E, LIT, 20},          {0x0600BB42, LIT, 21},
    {0x0600BB5A, LIT, 22},          {0x0600BB76, LIT, 23},          {0x0600BB96, LIT, 24},
    {0x0600BBA0, LIT, 25},          {0x0600BBAA, LIT, 26},          {0x0600BBB4, LIT, 27},
    {0x0600BBBE, LIT, 28},          {0x0600BBC8, LIT, 29},          {0x0600BBD2, LIT, 30},
    {0x0600BBDC, LIT, 31},          {0x0600BBE6, LIT, 32},          {0x0600BBF0, FBYTE, 2},
    {0x0600BBFA, FBYTE, 3},         {0x0600BC06, FBYTE, 4},         {0x0600BC14, FBYTE, 5},
    {0x0600BC24, FBYTE, 6},         {0x0600BC36, FBYTE, 7},         {0x0600BC4A, FBYTE, 8},
    {0x0600BC60, FBYTE, 9},         {0x0600BC78, FBYTE, 10},        {0x0600BC92, FBYTE, 11},
    {0x0600BCAE, FBYTE, 12},        {0x0600BCCC, FBYTE, 13},        {0x0600BCEC, FBYTE, 14},
    {0x0600BD0E, FBYTE, 15},        {0x0600BD32, FBYTE, 16},        {0x0600BD58, FBYTE, 17},
    {0x0600BD82, FZERO, 1},         {0x0600BD8A, FZERO, 2},         {0x0600BD94, FZERO, 3},
    {0x0600BDA0, FZERO, 4},         {0x0600BDAE, FZERO, 5},         {0x0600BDBE, FZERO, 6},
    {0x0600BDD0, FZERO, 7},         {0x0600BDE4, FZERO, 8},         {0x0600BDFA, FZERO, 9},
    {0x0600BE12, FZERO, 10},        {0x0600BE2C, FZERO, 11},        {0x0600BE48, FZERO, 12},
    {0x0600BE66, FZERO, 13},        {0x0600BE86, FZERO, 14},        {0x0600BEA8, FZERO, 15},
    {0x0600BECC, FZERO, 16},        {0x0600BEF2, REP, 1},           {0x0600BEFC, REP, 2},
    {0x0600BF08, REP, 3},           {0x0600BF16, REP, 4},           {0x0600BF26, REP, 5},
    {0x0600BF38, REP, 6},           {0x0600BF4C, REP, 7},           {0x0600BF62, REP, 8},
    {0x0600BF7A, REP, 9},           {0x0600BF94, REP, 10},          {0x0600BFB0, REP, 11},
    {0x0600BFCE, REP, 12},          {0x0600BFEE, REP, 13},          {0x0600C010, REP, 14},
    {0x0600C034, REP, 15},          {0x0600C05A, REP, 16},          {0x0600C05E, RCONT, 16},
    {0x0600C082, REP, 32},          {0x0600C08C, REP, 48},          {0x0600C096, REP, 64},
    {0x0600C0A0, REP, 80},          {0x0600C0AA, REP, 96},          {0x0600C0B4, REP, 112},
    {0x0600C0BE, REP, 128},         {0x0600C0C8, REP, 144},         {0x0600C0D2, REP, 160},
    {0x0600C0DC, REP, 176},         {0x0600C0E6, REP, 192},         {0x0600C0F0, REP, 208},
    {0x0600C0FA, REP, 224},         {0x0600C104, REP, 240},         {0x0600C10E, REP, 256},
    {0x0600C118, DIST, 1, 12, 2},   {0x0600C124, DIST, 2, 12, 2},   {0x0600C134, DIST, 3, 12, 2},
    {0x0600C148, DIST, 4, 12, 2},   {0x0600C160, DIST, 5, 12, 2},   {0x0600C17C, DIST, 6, 12, 2},
    {0x0600C19C, DIST, 7, 12, 2},   {0x0600C1C0, DIST, 8, 12, 2},   {0x0600C1E8, DIST, 9, 12, 2},
    {0x0600C214, DIST, 10, 12, 2},  {0x0600C244, DIST, 11, 12, 2},  {0x0600C278, DIST, 12, 12, 2},
    {0x0600C2B0, DIST, 13, 12, 2},  {0x0600C2EC, DIST, 14, 12, 2},  {0x0600C32C, DIST, 15, 12, 2},
    {0x0600C370, DIST, 16, 12, 2},  {0x0600C3B8, DIST, 1, 12, 1},   {0x0600C3C4, DIST, 2, 12, 1},
    {0x0600C3D4, DIST, 3, 12, 1},   {0x0600C3E8, DIST, 4, 12, 1},   {0x0600C400, DIST, 5, 12, 1},
    {0x0600C41C, DIST, 6, 12, 1},   {0x0600C43C, DIST, 7, 12, 1},   {0x0600C460, DIST, 8, 12, 1},
    {0x0600C488, DIST, 9, 12, 1},   {0x0600C4B4, DIST, 10, 12, 1},  {0x0600C4E4, DIST, 11, 12, 1},
    {0x0600C518, DIST, 12, 12, 1},  {0x0600C550, DIST, 13, 12, 1},  {0x0600C58C, DIST, 14, 12, 1},
    {0x0600C5CC, DIST, 15, 12, 1},  {0x0600C610, DIST, 16, 12, 1},  {0x0600C658, DIST, 1, 12, 0},
    {0x0600C662, DIST, 2, 12, 0},   {0x0600C670, DIST, 3, 12, 0},   {0x0600C682, DIST, 4, 12, 0},
    {0x0600C698, DIST, 5, 12, 0},   {0x0600C6B2, DIST, 6, 12, 0},   {0x0600C6D0, DIST, 7, 12, 0},
    {0x0600C6F2, DIST, 8, 12, 0},   {0x0600C718, DIST, 9, 12, 0},   {0x0600C742, DIST, 10, 12, 0},
    {0x0600C770, DIST, 11, 12, 0},  {0x0600C7A2, DIST, 12, 12, 0},  {0x0600C7D8, DIST, 13, 12, 0},
    {0x0600C812, DIST, 14, 12, 0},  {0x0600C850, DIST, 15, 12, 0},  {0x0600C892, DIST, 16, 12, 0},
    {0x0600C8D8, DIST, 1, 12, -1},  {0x0600C8E4, DIST, 2, 12, -1},  {0x0600C8F4, DIST, 3, 12, -1},
    {0x0600C908, DIST, 4, 12, -1},  {0x0600C920, DIST, 5, 12, -1},  {0x0600C93C, DIST, 6, 12, -1},
    {0x0600C95C, DIST, 7, 12, -1},  {0x0600C980, DIST, 8, 12, -1},  {0x0600C9A8, DIST, 9, 12, -1},
    {0x0600C9D4, DIST, 10, 12, -1}, {0x0600CA04, DIST, 11, 12, -1}, {0x0600CA38, DIST, 12, 12, -1},
    {0x0600CA70, DIST, 13, 12, -1}, {0x0600CAAC, DIST, 14, 12, -1}, {0x0600CAEC, DIST, 15, 12, -1},
    {0x0600CB30, DIST, 16, 12, -1}, {0x0600CB78, DIST, 1, 12, -2},  {0x0600CB84, DIST, 2, 12, -2},
    {0x0600CB94, DIST, 3, 12, -2},  {0x0600CBA8, DIST, 4, 12, -2},  {0x0600CBC0, DIST, 5, 12, -2},
    {0x0600CBDC, DIST, 6, 12, -2},  {0x0600CBFC, DIST, 7, 12, -2},  {0x0600CC20, DIST, 8, 12, -2},
    {0x0600CC48, DIST, 9, 12, -2},  {0x0600CC74, DIST, 10, 12, -2}, {0x0600CCA4, DIST, 11, 12, -2},
    {0x0600CCD8, DIST, 12, 12, -2}, {0x0600CD10, DIST, 13, 12, -2}, {0x0600CD4C, DIST, 14, 12, -2},
    {0x0600CD8C, DIST, 15, 12, -2}, {0x0600CDD0, DIST, 16, 12, -2}, {0x0600CE18, DIST, 1, 13, 1},
    {0x0600CE24, DIST, 2, 13, 1},   {0x0600CE34, DIST, 3, 13, 1},   {0x0600CE48, DIST, 4, 13, 1},
    {0x0600CE60, DIST, 5, 13, 1},   {0x0600CE7C, DIST, 6, 13, 1},   {0x0600CE9C, DIST, 7, 13, 1},
    {0x0600CEC0, DIST, 8, 13, 1},   {0x0600CEE8, DIST, 9, 13, 1},   {0x0600CF14, DIST, 10, 13, 1},
    {0x0600CF44, DIST, 11, 13, 1},  {0x0600CF78, DIST, 12, 13, 1},  {0x0600CFB0, DIST, 13, 13, 1},
    {0x0600CFEC, DIST, 14, 13, 1},  {0x0600D02C, DIST, 15, 13, 1},  {0x0600D070, DIST, 16, 13, 1},
    {0x0600D0B8, DIST, 1, 13, 0},   {0x0600D0C2, DIST, 2, 13, 0},   {0x0600D0D0, DIST, 3, 13, 0},
    {0x0600D0E2, DIST, 4, 13, 0},   {0x0600D0F8, DIST, 5, 13, 0},   {0x0600D112, DIST, 6, 13, 0},
    {0x0600D130, DIST, 7, 13, 0},   {0x0600D152, DIST, 8, 13, 0},   {0x0600D178, DIST, 9, 13, 0},
    {0x0600D1A2, DIST, 10, 13, 0},  {0x0600D1D0, DIST, 11, 13, 0},  {0x0600D202, DIST, 12, 13, 0},
    {0x0600D238, DIST, 13, 13, 0},  {0x0600D272, DIST, 14, 13, 0},  {0x0600D2B0, DIST, 15, 13, 0},
    {0x0600D2F2, DIST, 16, 13, 0},  {0x0600D338, DIST, 1, 13, -1},  {0x0600D344, DIST, 2, 13, -1},
    {0x0600D354, DIST, 3, 13, -1},  {0x0600D368, DIST, 4, 13, -1},  {0x0600D380, DIST, 5, 13, -1},
    {0x0600D39C, DIST, 6, 13, -1},  {0x0600D3BC, DIST, 7, 13, -1},  {0x0600D3E0, DIST, 8, 13, -1},
    {0x0600D408, DIST, 9, 13, -1},  {0x0600D434, DIST, 10, 13, -1}, {0x0600D464, DIST, 11, 13, -1},
    {0x0600D498, DIST, 12, 13, -1}, {0x0600D4D0, DIST, 13, 13, -1}, {0x0600D50C, DIST, 14, 13, -1},
    {0x0600D54C, DIST, 15, 13, -1}, {0x0600D590, DIST, 16, 13, -1},
};

constexpr uint32_t W = 0x06080000u, W_SIZE = 0x800;  // the window the model follows
// The gaps keep every access of the single-entry test inside the window. The farthest source is
// R13 = 2 x 399 with bias -1, 799 bytes below OUT and so at W + 225. The longest output, 256
// bytes, ends at W + 0x500, and the longest stream read is 32 bytes from IN.
constexpr uint32_t IN = W + 0x100, OUT = W + 0x400;

// Mirrors the SH-2 byte load, which sign-extends into the register: 0x9C becomes 0xFFFFFF9C.
uint32_t sx8(uint32_t v) {
    return (uint32_t)(int32_t)(int8_t)v;
}

// The model of one operation on a copy of the window.
struct model {
    std::vector<uint8_t> m;
    // 4 and 8 are the distances a stream starts with; R13 is kept at twice R12 wherever the tests
    // set them.
    uint32_t r0 = 0, r1 = 0, r6 = 0, r7 = 0, r12 = 4, r13 = 8;
    // Takes a guest address. The vector's own checked access throws for anything outside the
    // window, including an address below W, whose difference wraps to a huge index.
    uint8_t &at(uint32_t a) { return m.at(a - W); }
    // Must go one byte at a time in ascending order, because a source closer than n bytes reads
    // what this same copy has just written: from R7 - 1 the previous byte repeats n times. R0
    // keeps the last byte, sign-extended, and R1 ends one past the last byte read.
    void copy(uint32_t n) {
        for (uint32_t k = 0; k < n; ++k) {
            r0 = sx8(at(r1++));
            at(r7 + k) = (uint8_t)r0;
        }
        r7 += n;
    }
    // Leaves R0 as it was, so a continuation can go on storing the same byte.
    void store(uint32_t n) {
        for (uint32_t k = 0; k < n; ++k) at(r7 + k) = (uint8_t)r0;
        r7 += n;
    }
    // For BREF and DIST the caller must have set R1 to R7, since the distance is subtracted from
    // R1. The cases also reproduce what is left in R0, because the tests compare it.
    void run(const member &e) {
        switch (e.k) {
        case BREF:
            // The distance byte is taken unsigned, 0 to 255, unlike the data bytes. A distance of
            // 0 copies the output area onto itself.
            r0 = at(r6++);
            r1 -= r0;
            copy(e.n);
            break;
        // Reads no distance: it goes on from wherever R1 stands, as it does after a shorter copy.
        case BCONT: copy(e.n); break;
        case LIT:
            // Each byte is stored before the next is read, and R1 plays no part in it.
            for (uint32_t k = 0; k < e.n; ++k) {
                r0 = sx8(at(r6++));
                at(r7 + k) = (uint8_t)r0;
            }
            r7 += e.n;
            break;
        case FBYTE:
            r0 = sx8(at(r6++));
            store(e.n);
            break;
        case FZERO:
            r0 = 0;
            store(e.n);
            break;
        case REP:
            // The repeated byte is the last one already in the output, so the operation takes
            // nothing from the stream.
            r0 = sx8(at(r7 - 1));
            store(e.n);
            break;
        case RCONT: store(e.n); break;
        case DIST:
            // The cast lets a negative bias wrap to the right 32-bit result. With R12 = 4, bias 2
            // starts 2 bytes back and bias -1 starts 5 back; with R12 below the bias the source
            // lies ahead of the output.
            r1 = r1 - (e.reg == 12 ? r12 : r13) + (uint32_t)e.bias;
            copy(e.n);
            break;
        }
    }
};

// Tells which entries push PR because they call another entry: back-references and literals from
// 24 bytes, repeats from 32. The fills and distance copies push nothing at any count.
bool nested(const member &e) {
    return (e.k == BREF || e.k == LIT) ? e.n >= 24 : e.k == REP && e.n >= 32;
}

// Each entry alone, with the decoder's registers, on three random backgrounds and distances.
TEST(LzHandlers, EveryEntryMatchesItsOperation) {
    // Guards against a lost table row: 31 back-references, 33 literals, 16 byte fills, 16 zero
    // fills, 31 repeats, 8 families of 16 distance copies and the 2 continuations of copy and
    // repeat make 257.
    ASSERT_EQ(std::size(members), 257u);
    std::mt19937 rng(4242);
    for (const member &e : members) {
        for (int round = 0; round < 3; ++round) {
            SCOPED_TRACE(gt_hex(e.addr) + " count " + std::to_string(e.n) + " round " +
                         std::to_string(round));
            guest_fixture f(&m_0krnl_module);
            model want;
            want.m.resize(W_SIZE);
            for (uint8_t &b : want.m) b = (uint8_t)rng();
            if (round == 1) want.m[IN - W] = (uint8_t)(rng() % 4);  // short distances: overlapping copies
            f.put_bytes(W, want.m);
            // A random R0 shows that the zero fill really clears the register, and it gives the
            // repeat continuation its byte to store.
            f.c.r[0] = rng();
            f.c.r[6] = IN;
            f.c.r[7] = f.c.r[1] = OUT;
            f.c.r[8] = k0::LZ_STREAM_TABLE;
            // R9, R10 and R11 hold the 16-byte continuations for copies, literals and repeats,
            // through which the longer entries finish. Without them those entries would jump to a
            // canary value.
            f.c.r[9] = k0::F_0600B712;
            f.c.r[10] = 0x0600BAC6u;
            f.c.r[11] = k0::F_0600C05E;
            // Distances of 0 to 5 make most copies overlap their own output, while 200 to 399
            // keeps source and output apart.
            f.c.r[12] = round == 2 ? 200 + rng() % 200 : rng() % 6;
            f.c.r[13] = 2 * f.c.r[12];
            f.c.pr = k0::F_0600AC54;
            want.r0 = f.c.r[0];
            want.r1 = f.c.r[1];
            want.r6 = f.c.r[6];
            want.r7 = f.c.r[7];
            want.r12 = f.c.r[12];
            want.r13 = f.c.r[13];
            // Kept to show which registers the entry must not change; the model gives the values
            // of those it may.
            sh2_ctx before = f.c;
            want.run(e);
            f.run(e.addr);  // back to the loop head, R8-R15 kept
            // The whole window is compared, so a stray store around the output or over the stream
            // fails as well.
            EXPECT_EQ(f.get_bytes(W, W_SIZE), want.m);
            EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(want.r0));
            // Only the copying kinds move R1. The others must return it exactly as the loop set
            // it.
            if (e.k != LIT && e.k != FBYTE && e.k != FZERO && e.k != REP && e.k != RCONT) {
                EXPECT_EQ(gt_hex(f.c.r[1]), gt_hex(want.r1));
            } else {
                EXPECT_EQ(gt_hex(f.c.r[1]), gt_hex(before.r[1])) << "R1 untouched";
            }
            EXPECT_EQ(gt_hex(f.c.r[6]), gt_hex(want.r6));
            EXPECT_EQ(gt_hex(f.c.r[7]), gt_hex(want.r7));
            for (int r : {2, 3, 4, 5, 12, 13}) EXPECT_EQ(f.c.r[r], before.r[r]) << "R" << r;
            EXPECT_EQ(f.c.t, before.t);
            if (nested(e)) {
                // The word remains readable just below the restored R15 after the entry has popped
                // it.
                EXPECT_EQ(gt_hex(f.get32(GT_STACK_TOP - 4)), gt_hex(k0::F_0600AC54)) << "the pushed PR";
            }
            f.expect_ram_only({{OUT, OUT + e.n}});
        }
    }
}

// Counts 24 to 32 and the repeat chain call the entry below and end in the register's continuation.
TEST(LzHandlers, NestedEntriesCallTheirShorterMember) {
    // In each pair the callee handles 16 bytes fewer than the caller, and the continuation adds
    // the missing 16: 24 = 8 + 16 for 0x0600B80C, 256 = 240 + 16 for 0x0600C10E.
    struct {
        uint32_t addr, callee, cont;
    } cases[] = {{0x0600B80C, 0x0600B54C, k0::F_0600B712}, {0x0600B85C, 0x0600B70C, k0::F_0600B712},
                 {0x0600BB96, 0x0600B8F2, 0x0600BAC6},     {0x0600BBE6, 0x0600BA82, 0x0600BAC6},
                 {0x0600C082, 0x0600C05A, k0::F_0600C05E}, {0x0600C10E, 0x0600C104, k0::F_0600C05E}};
    for (const auto &k : cases) {
        SCOPED_TRACE(gt_hex(k.addr));
        guest_fixture f(&m_0krnl_module);
        // Both targets are replaced by recorders, so the run shows just the order of calls and the
        // PR and R15 each one receives; no data is copied.
        f.stub(k.callee);
        f.stub(k.cont);
        f.c.r[9] = k0::F_0600B712;
        f.c.r[10] = 0x0600BAC6u;
        f.c.r[11] = k0::F_0600C05E;
        f.c.pr = k0::F_0600AC54;
        f.run(k.addr);
        ASSERT_EQ(f.calls.size(), 2u);
        EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(k.callee));
        // The call sits so that it returns 6 bytes into the entry: 0x0600B80C resumes at
        // 0x0600B812.
        EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(k.addr + 6)) << "returns behind the call";
        EXPECT_EQ(f.calls[0].r[15], GT_STACK_TOP - 4);
        EXPECT_EQ(gt_hex(f.calls[1].addr), gt_hex(k.cont));
        EXPECT_EQ(gt_hex(f.calls[1].pr), gt_hex(k0::F_0600AC54)) << "a jump: PR is the loop head again";
        // The pushed word is already popped when the continuation starts, so the continuation can
        // return straight to the loop head.
        EXPECT_EQ(f.calls[1].r[15], GT_STACK_TOP);
    }
}

// The 256-byte repeat nests 15 calls: their return addresses stay below R15, the loop head on top.
TEST(LzHandlers, RepeatChainOf256LeavesItsFifteenReturnAddresses) {
    guest_fixture f(&m_0krnl_module);
    // A byte with its top bit set makes the sign extension visible in R0.
    f.put8(OUT - 1, 0x9C);
    f.c.r[7] = OUT;
    f.c.r[11] = k0::F_0600C05E;
    f.c.pr = k0::F_0600AC54;
    f.run(0x0600C10E);
    // 16 bytes come from the innermost entry and 16 more from the continuation after each of the
    // 15 nested levels.
    EXPECT_EQ(f.get_bytes(OUT, 256), std::vector<uint8_t>(256, 0x9C));
    EXPECT_EQ(f.c.r[7], OUT + 256);
    EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(0xFFFFFF9Cu));
    EXPECT_EQ(gt_hex(f.get32(GT_STACK_TOP - 4)), gt_hex(k0::F_0600AC54));
    // Entries of the chain lie 10 bytes apart. For j = 2 the caller is 0x0600C10E and the word
    // 0x0600C114; for j = 15 it is 0x0600C08C, the 48-byte entry, and the word 0x0600C092. The
    // 32-byte entry is the last to push, so the return into it is never stored.
    for (uint32_t j = 2; j <= 15; ++j) {
        // the entry of count 16 x (17 - j) + 16 pushed the return into the one it called
        uint32_t caller = 0x0600C10E - 10 * (j - 2);
        EXPECT_EQ(gt_hex(f.get32(GT_STACK_TOP - 4 * j)), gt_hex(caller + 6)) << "word R15 - " << 4 * j;
    }
    f.expect_ram_only({{OUT, OUT + 256}});
}

// Outside high work RAM every byte goes over the bus the same way.
TEST(LzHandlers, DistanceCopyIntoLowWorkRam) {
    constexpr uint32_t LOW = 0x00200100u;
    guest_fixture f(&m_0krnl_module);
    // Four source bytes for a copy of five at distance 4: the fifth must be the 0x11 written
    // first.
    f.put_bytes(LOW - 4, {0x11, 0x22, 0x33, 0x80});
    f.c.r[7] = f.c.r[1] = LOW;
    f.c.r[12] = 4;
    f.c.r[13] = 8;
    f.c.pr = k0::F_0600AC54;
    f.run(0x0600C698);  // family 3, five bytes from R7 - R12
    EXPECT_EQ(f.get_bytes(LOW, 5), (std::vector<uint8_t>{0x11, 0x22, 0x33, 0x80, 0x11}));
    EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(0x00000011u));
    // R1 has to be set to R7 again, as the loop head would do. The source is then LOW + 5 - 4 + 2
    // = LOW + 3, which holds 0x80, followed by the 0x11 just copied to LOW + 4.
    f.c.r[7] = f.c.r[1] = LOW + 5;
    f.run(0x0600C124);  // family 1, two bytes from R7 - R12 + 2
    EXPECT_EQ(f.get_bytes(LOW + 5, 2), (std::vector<uint8_t>{0x80, 0x11}));
}

// A run that reaches past the end of high work RAM: the bytes inside the bank are read and stored
// there, the rest go over the bus (none here: unmapped reads give 0, writes are dropped), and nothing
// wraps round to the bank's first bytes.
TEST(LzHandlers, RunsAcrossTheEndOfHighWorkRam) {
    // One past the last byte of high work RAM. Each run below covers 16 bytes starting 8 before
    // it, so half of the accesses fall outside.
    constexpr uint32_t END = 0x06100000u;
    struct row {
        const char *name;
        uint32_t entry, r6, r7;
        uint64_t reads, writes;     // unmapped accesses
        std::vector<uint8_t> tail;  // the last 8 bytes of the bank after the run
    } const rows[] = {
        {"literals stored across the end",
         0x0600BA82,
         0x06050000,
         END - 8,
         0,
         8,
         {0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18}},
        {"literals read across the end", 0x0600BA82, END - 8, 0x06050000, 8, 0, {1, 2, 3, 4, 5, 6, 7, 8}},
        {"zeros stored across the end", 0x0600BECC, 0x06050000, END - 8, 0, 8, {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&m_0krnl_module);
        f.put_bytes(0x06050000, {0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x1A, 0x1B, 0x1C, 0x1D,
                                 0x1E, 0x1F, 0x20});
        f.put_bytes(END - 8, {1, 2, 3, 4, 5, 6, 7, 8});
        // Marks the first bytes of the bank: an address that wrapped at the end would overwrite
        // 0xAA here when storing, or deliver 0xAA when reading.
        f.put_bytes(0x06000000, {0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA});
        f.c.r[6] = r.r6;
        f.c.r[7] = f.c.r[1] = r.r7;
        f.c.pr = k0::F_0600AC54;
        // The counters are not reset for each row, so only their growth during the run is
        // compared.
        const uint64_t reads = sh2_unmapped_reads, writes = sh2_unmapped_writes;
        f.run(r.entry);
        EXPECT_EQ(sh2_unmapped_reads - reads, r.reads);
        EXPECT_EQ(sh2_unmapped_writes - writes, r.writes);
        EXPECT_EQ(f.get_bytes(END - 8, 8), r.tail);
        EXPECT_EQ(f.get_bytes(0x06000000, 8), std::vector<uint8_t>(8, 0xAA));
        // R7 advances by the full 16 even when 8 of the stores were dropped.
        EXPECT_EQ(gt_hex(f.c.r[7]), gt_hex(r.r7 + 16));
    }
    // Read across the end, the last byte read is the bus's 0.
    guest_fixture f(&m_0krnl_module);
    // The last byte inside the bank is 0x80, so an R0 left over from it would read 0xFFFFFF80
    // instead of the expected 0.
    f.put_bytes(END - 8, {1, 2, 3, 4, 5, 6, 7, 0x80});
    f.c.r[6] = END - 8;
    f.c.r[7] = f.c.r[1] = 0x06050000;
    f.c.pr = k0::F_0600AC54;
    f.run(0x0600BA82);
    EXPECT_EQ(f.get_bytes(0x06050000, 16),
              (std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7, 0x80, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(0u));
}

// Whole streams through the stream decoder: a table that names every family, codes chosen at random,
// the reference distance set now and then; the output against the model decoder.
TEST(LzHandlers, StreamsDecodeThroughEveryFamily) {
    std::vector<const member *> code(256, nullptr);
    {
        // Codes are handed out in table order from 1. The three continuation entries are left out,
        // which leaves 257 - 3 = 254 operations for codes 1 to 254; 0 remains the end code and 255
        // sets the distance.
        int c = 1;
        for (const member &e : members)
            if (e.k != BCONT && e.k != RCONT && e.addr != 0x0600BAC6u) code[c++] = &e;  // 254 operations
    }
    constexpr int DIST_CODE = 255;
    std::mt19937 rng(99);
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        guest_fixture f(&m_0krnl_module);
        f.put32(k0::LZ_STREAM_TABLE, k0::F_0600AC10);
        // The code indexes the table as a signed byte, so codes from 0x80 up lie below the centre:
        // code 254 is -2 and its handler word is at centre - 8.
        for (int c = 1; c < 255; ++c)
            f.put32(k0::LZ_STREAM_TABLE + 4 * (uint32_t)(int32_t)(int8_t)c, code[c]->addr);
        f.put32(k0::LZ_STREAM_TABLE - 4, 0x0600AC92u);  // code 0xFF
        constexpr uint32_t SRC = 0x06060000u, DST = 0x06070000u;
        std::vector<uint8_t> s;
        // A literal prefix, so that every back-reference reads decoded bytes.
        s.push_back(32);
        for (int k = 0; k < 32; ++k) s.push_back((uint8_t)rng());
        for (int op = 0; op < 60; ++op) {
            if (rng() % 8 == 0) {
                // Distances of 1 to 12 let many copies of up to 16 bytes overlap their own output.
                // The value is stored high byte first, as the model loop reads it.
                uint32_t d = 1 + rng() % 12;
                s.insert(s.end(), {(uint8_t)DIST_CODE, (uint8_t)(d >> 8), (uint8_t)d});
                continue;
            }
            int c = 1 + rng() % 254;
            s.push_back((uint8_t)c);
            const member &e = *code[c];
            // The bytes appended match what the model takes for each kind: one for BREF and FBYTE,
            // n for LIT, and none for the zero fills, repeats and distance copies.
            if (e.k == BREF) s.push_back((uint8_t)(1 + rng() % 31));
            if (e.k == FBYTE) s.push_back((uint8_t)rng());
            if (e.k == LIT)
                for (uint32_t k = 0; k < e.n; ++k) s.push_back((uint8_t)rng());
        }
        s.push_back(0);
        f.put_bytes(SRC, s);
        // The model decoder over a copy of the same memory, its window W standing for SRC.
        model m;
        // 0x20000 bytes hold the stream at the start and the output from offset 0x10000, the gap
        // between SRC and DST.
        m.m.assign(0x20000, 0);
        std::copy(s.begin(), s.end(), m.m.begin());
        // The model only knows addresses from W up, so guest addresses are moved by this amount.
        // The difference wraps to 0xFFFE0000, and DST - shift becomes 0x06090000, which is W +
        // 0x10000. Adding shift turns the model's final R6 and R7 back into guest addresses.
        const uint32_t shift = SRC - W;
        m.r6 = W;
        m.r7 = DST - shift;
        m.r12 = 4;
        m.r13 = 8;
        for (;;) {
            // Read signed, as the decoder does, so the distance code 255 appears as -1. The cast
            // back to uint8_t below recovers the index into the code list, for example 254 from
            // -2.
            int c = (int8_t)m.at(m.r6++);
            if (c == 0) break;
            if (c == -1) {
                // The distance is an unsigned 16-bit value, high byte first. It stays in force for
                // later operations until another such code replaces it.
                m.r12 = (uint32_t)m.at(m.r6) << 8 | m.at(m.r6 + 1);
                m.r13 = 2 * m.r12;
                m.r6 += 2;
                continue;
            }
            // The decoder's loop copies R7 to R1 before each handler, and the copying operations
            // rely on it.
            m.r1 = m.r7;
            m.run(*code[(uint8_t)c]);
        }
        f.c.r[4] = DST;
        f.c.r[5] = SRC;
        f.run(0x0600ABCC);
        // Compares a fixed 32 KB and not just the bytes produced, so stores beyond the end of the
        // output would show too.
        EXPECT_EQ(f.get_bytes(DST, 0x8000),
                  std::vector<uint8_t>(m.m.begin() + (DST - SRC), m.m.begin() + (DST - SRC) + 0x8000));
        EXPECT_EQ(gt_hex(f.c.r[6]), gt_hex(m.r6 + shift));
        EXPECT_EQ(gt_hex(f.c.r[7]), gt_hex(m.r7 + shift));
        EXPECT_TRUE(f.misses.empty()) << "every handler is native";
    }
}

// One stream written by hand, one operation of each family, with its output spelled out.
TEST(LzHandlers, HandBuiltStreamOfEveryFamily) {
    guest_fixture f(&m_0krnl_module);
    struct {
        int code;
        uint32_t handler;
    } table[] = {{0x00, k0::F_0600AC10}, {0x01, 0x0600B87Au},  // 3 literals
                 {0x02, 0x0600B4CCu},                          // back-reference of 4
                 {0x03, 0x0600BBF0u},                          // fill of 2 with a stream byte
                 {0x04, 0x0600BD82u},                          // one zero
                 {0x05, 0x0600BEFCu},                          // repeat the previous byte twice
                 {0x06, 0x0600C662u},                          // family 3, two bytes from R7 - R12
                 {0x07, 0x0600AC92u},                          // the reference distance
                 {0x08, 0x0600D0C2u},                          // family 7, two bytes from R7 - R13
                 {0x09, 0x0600BB0Au}};                         // 17 literals (1, then the continuation)
    // All the codes here are below 0x80, so plain multiplication by 4 reaches the right word
    // without sign extension.
    for (const auto &t : table) f.put32(k0::LZ_STREAM_TABLE + 4 * t.code, t.handler);
    // The output positions are 0 to 2 for the literals, 3 to 6 for the back-reference, 7 and 8 for
    // the fill, 9 to 11 for the zeros, 12 and 13 for the copy at distance 4, 14 and 15 for the
    // copy at distance 10, and 16 to 32 for the last literals. The back-reference copies 4 bytes
    // from 3 back, so its last byte is the 'A' it wrote itself.
    std::vector<uint8_t> s = {0x01, 'A',  'B',  'C',  // ABC
                              0x02, 3,                // ABCA
                              0x03, 'x',              // xx
                              0x04,                   // 0
                              0x05,                   // 0 0
                              0x06,                   // distance 4: the bytes at 8 and 9, 'x' 0
                              0x07, 0x00, 0x05,       // distance 5, twice 10
                              0x08,                   // 10 back, the bytes at 4 and 5: 'B' 'C'
                              0x09};
    for (int k = 0; k < 17; ++k) s.push_back((uint8_t)('a' + k));
    s.push_back(0x00);
    constexpr uint32_t SRC = 0x06060000u, DST = 0x06070000u;
    f.put_bytes(SRC, s);
    // Only R4 and R5 are set, because the decoder entry loads the table, continuation and distance
    // registers for its handlers.
    f.c.r[4] = DST;
    f.c.r[5] = SRC;
    f.run(0x0600ABCC);
    std::string want = "ABCABCAxx";
    // The zeros are added with explicit lengths, since a string built from a plain literal would
    // stop at the first of them.
    want += std::string(3, '\0');
    want += std::string("x\0BC", 4);
    want += "abcdefghijklmnopq";
    std::vector<uint8_t> out = f.get_bytes(DST, (uint32_t)want.size());
    EXPECT_EQ(std::string(out.begin(), out.end()), want);
    EXPECT_EQ(gt_hex(f.c.r[7]), gt_hex(DST + (uint32_t)want.size()));
    // R6 ends one past the end code, so the whole stream was consumed and no operand was left over
    // or read twice.
    EXPECT_EQ(gt_hex(f.c.r[6]), gt_hex(SRC + (uint32_t)s.size()));
    EXPECT_TRUE(f.misses.empty());
    f.expect_ram_only({{DST, DST + (uint32_t)want.size()}});
}

}  // namespace
