// Sound-driver command interface: slot search, the bytes each command writes (code halfword last),
// interrupt mask handling, and the status readers. Sound RAM is modelled here with the receiver's
// capture: a code halfword written into the command area is a finished command, copied and (when
// acknowledging) cleared at once.
#include <gtest/gtest.h>
#include <stdint.h>

#include <array>
#include <string>
#include <vector>

#include "guest/m_0krnl/module.h"
#include "harness/guest_fixture.h"

namespace {

// Eight 16-byte command slots start here and end at 0x77F. The status blocks that the readers use
// follow from 0x780, at the offsets check_work_area expects.
constexpr uint32_t CMD_OFF = 0x700;  // command area offset in sound RAM
constexpr uint32_t BASE = k0::SND_RAM + CMD_OFF;

// The bus callbacks get only an address, a value and a size, so the model they work on has to live
// at file scope. It outlives a test, so each test needs a sound_ram object to reset it.
std::vector<uint8_t> g_sram(0x80000);
// When false, a code halfword stays in its slot after capture, so the slot search sees that slot
// as busy.
bool g_ack = true;
// Each entry is a copy of the whole slot taken before the acknowledgement clears the code, so byte
// 0 still holds the command number.
std::vector<std::array<uint8_t, 16>> g_taken;
// Only writes that go through sram_wr are logged. Tests that poke g_sram directly leave no trace
// here, so the list can be compared with what the guest code wrote.
std::vector<uint32_t> g_write_offsets;  // sound RAM offsets written, in order (one per access)

// Assembles the value big-endian, as the SH-2 sees memory: bytes 0x12, 0x34 read as a halfword
// give 0x1234. Addresses outside sound RAM read as 0.
uint32_t sram_rd(uint32_t a, int size) {
    if (a < k0::SND_RAM || a >= k0::SND_RAM + 0x80000) return 0;
    uint32_t o = a - k0::SND_RAM, v = 0;
    for (int k = 0; k < size; ++k) v = v << 8 | g_sram[o + k];
    return v;
}
// Kept in the order of arrival, because the start-up tests compare the whole sequence and not just
// the final values.
std::vector<std::pair<uint32_t, uint32_t>> g_dev;  // tamo and ylde writes: address, value
void sram_wr(uint32_t a, uint32_t v, int size) {
    // Device writes are noted ahead of the range test, which drops every address outside sound
    // RAM.
    if (a == k0::TAMO_SF || a == k0::TAMO_COMREG || a == k0::YLDE_SOUND_CTRL) g_dev.push_back({a, v});
    if (a < k0::SND_RAM || a >= k0::SND_RAM + 0x80000) return;
    uint32_t o = a - k0::SND_RAM;
    g_write_offsets.push_back(o);
    // Stores from the last byte back to the first while shifting v down, which leaves the high
    // byte at the lowest address: 0x8500 puts 0x00 at o + 1, then 0x85 at o.
    for (int k = size - 1; k >= 0; --k, v >>= 8) g_sram[o + k] = (uint8_t)v;
    // A command counts as finished only when a write of two or more bytes starts exactly on one of
    // the eight slots and leaves a non-zero code byte. Clearing a slot, byte-wise loading and
    // parameter writes therefore capture nothing. This is also why a command must write its code
    // last: parameters written later would be absent from the copy.
    if (size >= 2 && o >= CMD_OFF && o < CMD_OFF + 128 && (o - CMD_OFF) % 16 == 0 && g_sram[o] != 0) {
        std::array<uint8_t, 16> cmd;
        for (int k = 0; k < 16; ++k) cmd[k] = g_sram[o + k];
        g_taken.push_back(cmd);
        // Only the code halfword is cleared. Bytes 2 to 15 stay in the slot, and a later shorter
        // command there is captured together with them.
        if (g_ack) g_sram[o] = g_sram[o + 1] = 0;
    }
}

// Installs the sound RAM model on the global bus for one scope and fills in the work-area pointers
// the command routines need, with the values the start-up code would leave. It writes through the
// fixture, so the fixture must be declared first; the reverse order of destruction then also puts
// the bus back before the fixture goes away.
struct sound_ram {
    // This initializer runs before the constructor body, so it keeps the bus as it was before the
    // model replaced it.
    sh2_bus_ops saved = bus;
    explicit sound_ram(guest_fixture &f, bool ack = true) {
        std::fill(g_sram.begin(), g_sram.end(), 0);
        g_ack = ack;
        g_taken.clear();
        g_write_offsets.clear();
        g_dev.clear();
        bus = {sram_rd, sram_wr};
        f.put32(k0::SND_CMD_AREA, BASE);
        f.put32(k0::SND_SLOT_PTR, BASE);
        f.put32(k0::SND_COUNTERS, BASE + 0xB0);
        f.put32(k0::SND_STATUS_PAIRS, BASE + 0xA0);
        f.put32(k0::SND_ANALYSIS, BASE + 0x94);
    }
    ~sound_ram() { bus = saved; }
};

// Positions not listed become 0, and at most 16 values fit. Bytes 0 and 1 are the code halfword,
// with the command number in the high byte.
std::array<uint8_t, 16> bytes16(std::initializer_list<int> v) {
    std::array<uint8_t, 16> a{};
    int k = 0;
    for (int b : v) a[k++] = (uint8_t)b;
    return a;
}

// Runs a command routine once and returns what the receiver took.
uint32_t send(guest_fixture &f, uint32_t entry, std::initializer_list<uint32_t> args) {
    // Arguments go to R4 upwards, so at most four fit the argument registers; a routine with more
    // needs push_arg, as in the MIDI long form test. PR and R15 are set anew on each call, which
    // lets one fixture send several commands in a row.
    int r = 4;
    for (uint32_t v : args) f.c.r[r++] = v;
    f.c.pr = SH2_SENTINEL_PR;
    f.c.r[15] = GT_STACK_TOP;
    // A non-zero level is used so that a routine which merely unmasked interrupts on exit, rather
    // than restoring the level, would be noticed.
    f.c.i = 3;
    f.run(entry);
    EXPECT_EQ(f.c.i, 3u) << "the interrupt level at entry is restored";
    // This is the routine's own status, 0 for accepted and 1 for no slot; the captured bytes are
    // in g_taken.
    return f.c.r[0];
}

// Fills the first slot with 0xEE, runs one command and compares all 16 captured bytes, so a byte
// written needlessly shows up as well as a wrong one. Byte 1 is 0 in every row because the code is
// written as a halfword.
TEST(SoundCommand, ParameterBytesOfEachCommand) {
    // Arguments are cut to their fields: 0x105 is stored as 5. CD-DA levels sit in the top three
    // bits, so 7 gives 0xE0, 3 gives 0x60, and 8 gives 0x100, whose low byte is 0. A negative pan
    // becomes 16 plus its magnitude, so -15 gives 31. The output command joins both: level 7 with
    // pan -2 is 0xE0 | 18 = 0xF2.
    struct {
        const char *name;
        uint32_t entry;
        std::vector<uint32_t> args;
        std::array<uint8_t, 16> want;  // 0xEE = left as it was
    } cases[] = {
        {"sequence start",
         0x0601493A,
         {1, 2, 3, 4},
         bytes16({1, 0, 1, 2, 3, 4, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE})},
        {"sequence stop",
         0x060149DC,
         {0x105},
         bytes16({2, 0, 5, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE})},
        {"sequence pause",
         0x06014A4A,
         {6},
         bytes16({3, 0, 6, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE})},
        {"sequence continue",
         0x06014AC0,
         {6},
         bytes16({4, 0, 6, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE})},
        {"sequence volume",
         0x06014B38,
         {1, 127, 9},
         bytes16({5, 0, 1, 127, 9, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE})},
        {"tempo -128 keeps byte 3",
         0x06014BCC,
         {2, 0xFF80},
         bytes16({7, 0, 2, 0xEE, 0xFF, 0x80, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE})},
        {"MIDI short",
         0x06014D24,
         {3, 0x10, 0x40},
         bytes16({9, 0, 3, 0x50, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE})},
        {"analysis on",
         0x06015042,
         {},
         bytes16(
             {0x0A, 0, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE})},
        {"analysis off",
         0x060150AA,
         {},
         bytes16(
             {0x0B, 0, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE})},
        {"DSP stop",
         0x06014874,
         {},
         bytes16(
             {0x0C, 0, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE})},
        {"driver reset",
         0x060148D2,
         {},
         bytes16(
             {0x0D, 0, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE})},
        {"CD-DA level 7, 3",
         0x06015114,
         {7, 3},
         bytes16(
             {0x80, 0, 0xE0, 0x60, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE})},
        {"CD-DA level 8 truncates",
         0x06015114,
         {8, 0},
         bytes16(
             {0x80, 0, 0x00, 0x00, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE})},
        {"CD-DA pan -15, 15",
         0x060151AC,
         {0xFFFFFFF1u, 15},
         bytes16({0x81, 0, 31, 15, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE})},
        {"master volume",
         0x060145C6,
         {15},
         bytes16(
             {0x82, 0, 15, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE})},
        {"effect change",
         0x06014638,
         {0},
         bytes16({0x83, 0, 0, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE})},
        {"PCM stop",
         0x06014EE8,
         {4},
         bytes16({0x86, 0, 4, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE})},
        {"mixer change",
         0x060146B4,
         {1, 2},
         bytes16({0x87, 0, 1, 2, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE})},
        {"output level 7 pan -2",
         0x0601473C,
         {0, 7, 0xFFFFFFFEu},
         bytes16({0x88, 0, 0, 0xF2, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE})},
        {"output level 7 pan 2",
         0x0601473C,
         {1, 7, 2},
         bytes16({0x88, 0, 1, 0xE2, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE})},
    };
    for (auto &t : cases) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&m_0krnl_module);
        sound_ram s(f);
        for (int k = 0; k < 16; ++k) g_sram[CMD_OFF + k] = 0xEE;
        // Byte 1 keeps 0xEE, so the expected result also requires that a slot is judged free by
        // its first byte alone.
        g_sram[CMD_OFF] = 0;  // the first slot free
        int r = 4;
        for (uint32_t v : t.args) f.c.r[r++] = v;
        f.c.i = 3;
        f.run(t.entry);
        EXPECT_EQ(f.c.r[0], 0u) << "accepted";
        EXPECT_EQ(f.c.i, 3u);
        ASSERT_EQ(g_taken.size(), 1u);
        EXPECT_EQ(g_taken[0], t.want);
        EXPECT_EQ(g_write_offsets.back(), CMD_OFF) << "the code halfword is the last write";
        // The bound leaves out the final write, the code halfword, whose offset drops back to the
        // slot start. A command without parameters makes a single write and compares nothing here.
        for (size_t k = 1; k + 1 < g_write_offsets.size(); ++k)
            EXPECT_LT(g_write_offsets[k - 1], g_write_offsets[k]) << "ascending parameter bytes";
        EXPECT_EQ(f.get32(k0::SND_SLOT_PTR), BASE);
    }
}

// Packs two parameter blocks into one slot. With B = 3, 7, 0xFF, byte 2 is 0x80 | 3 = 0x83 and
// byte 3 is 7 << 5 | 17 = 0xF1, pan -1 being code 17. B's last four bytes join in pairs as first
// << 3 | second: 0, 1, 0, 1 give 0x01, 0x01.
TEST(SoundCommand, PcmStartAndChangeKeepOlderBytes) {
    guest_fixture f(&m_0krnl_module);
    sound_ram s(f);
    const uint32_t A = 0x06080000u, B = 0x06080100u;
    f.put_bytes(A, {0x80, 0, 0x12, 0x34, 0x08, 0x00});
    f.put_bytes(B, {3, 7, 0xFF, 0x55, 0x7C, 0x00, 0, 1, 0, 1});
    for (int k = 0; k < 16; ++k) g_sram[CMD_OFF + k] = 0xEE;
    g_sram[CMD_OFF] = 0;
    EXPECT_EQ(send(f, 0x06014DB8, {A, B}), 0u);
    ASSERT_EQ(g_taken.size(), 1u);
    EXPECT_EQ(g_taken[0], bytes16({0x85, 0, 0x83, 0xF1, 0x12, 0x34, 0x08, 0x00, 0x7C, 0x00, 0x01, 0x01, 0xEE,
                                   0, 0xEE, 0xEE}));
    // The change command packs the same block but writes only up to byte 7: 2 << 5 | 3 = 0x43,
    // then 1 << 3 | 2 = 0x0A and 3 << 3 | 4 = 0x1C. Bytes 8 to 15 are still those of the PCM
    // start.
    f.put_bytes(B, {5, 2, 3, 0, 0x12, 0x34, 1, 2, 3, 4});
    EXPECT_EQ(send(f, 0x06014F56, {B}), 0u);
    ASSERT_EQ(g_taken.size(), 2u);
    EXPECT_EQ(g_taken[1], bytes16({0x8A, 0, 5, 0x43, 0x12, 0x34, 0x0A, 0x1C, 0x7C, 0x00, 0x01, 0x01, 0xEE, 0,
                                   0xEE, 0xEE}));
    // A sequence start in the same slot carries the PCM start's bytes 6 to 15.
    EXPECT_EQ(send(f, 0x0601493A, {1, 2, 3, 4}), 0u);
    EXPECT_EQ(g_taken[2],
              bytes16({0x01, 0, 1, 2, 3, 4, 0x0A, 0x1C, 0x7C, 0x00, 0x01, 0x01, 0xEE, 0, 0xEE, 0xEE}));
}

TEST(SoundCommand, MidiLongFormTakesStackArguments) {
    guest_fixture f(&m_0krnl_module);
    sound_ram s(f);
    // The sixth argument is pushed first so that the fifth ends at the lower address, on top of
    // the stack. Both have bits above the low byte, which must not reach the slot.
    f.push_arg(0x1A6);  // sixth
    f.push_arg(0x155);  // fifth
    f.c.r[4] = 2;
    f.c.r[5] = 3;
    f.c.r[6] = 4;
    f.c.r[7] = 1;
    f.c.i = 0;
    // Taken after the pushes: the routine has to leave its stack arguments in place for the caller
    // to remove.
    uint32_t top = f.c.r[15];
    f.run_raw(0x06014C64);
    EXPECT_EQ(f.c.next, SH2_SENTINEL_PR);
    EXPECT_EQ(f.c.r[15], top);
    EXPECT_EQ(f.c.r[0], 0u);
    EXPECT_EQ(f.c.i, 0u);
    ASSERT_EQ(g_taken.size(), 1u);
    // Byte 2 joins R5 and R6 as 3 << 3 | 4 = 0x1C, and byte 3 joins R4 and R7 as 2 << 5 | 1 =
    // 0x41.
    EXPECT_EQ(g_taken[0][2], (3 << 3) | 4);
    EXPECT_EQ(g_taken[0][3], (2 << 5) | 1);
    EXPECT_EQ(g_taken[0][4], 0x55);
    EXPECT_EQ(g_taken[0][5], 0xA6);
}

// With no acknowledgement each command moves the slot pointer on by 16, so seven commands occupy
// offsets 0x00 to 0x60. The eighth call moves the pointer to 0x70 and is refused, although the
// block there is still free.
TEST(SoundCommand, SlotsWithoutAcknowledgement) {
    guest_fixture f(&m_0krnl_module);
    sound_ram s(f, false);
    for (int n = 0; n < 7; ++n) {
        SCOPED_TRACE("command " + std::to_string(n));
        EXPECT_EQ(send(f, 0x060149DC, {(uint32_t)n}), 0u);
        EXPECT_EQ(gt_hex(f.get32(k0::SND_SLOT_PTR)), gt_hex(BASE + 16 * n));
        EXPECT_EQ(g_sram[CMD_OFF + 16 * n + 2], n);
    }
    size_t writes = g_write_offsets.size();
    EXPECT_EQ(send(f, 0x060149DC, {9}), 1u) << "the eighth is refused";
    EXPECT_EQ(g_write_offsets.size(), writes) << "nothing written";
    EXPECT_EQ(gt_hex(f.get32(k0::SND_SLOT_PTR)), gt_hex(BASE + 0x70));
    // At the limit: a free block at 0x70 sends the search back to the first slot.
    g_sram[CMD_OFF + 0x20] = 0;
    // The pointer stands at 0x70 from the refused call. The search restarts at the first slot,
    // passes the busy blocks at 0x00 and 0x10, and takes the freed one at 0x20.
    EXPECT_EQ(send(f, 0x060149DC, {10}), 0u);
    EXPECT_EQ(g_sram[CMD_OFF + 0x22], 10);
    // A busy block at 0x70 fails at once, even with free slots.
    f.put32(k0::SND_SLOT_PTR, BASE + 0x70);
    g_sram[CMD_OFF + 0x70] = 1;
    g_sram[CMD_OFF + 0x30] = 0;
    EXPECT_EQ(send(f, 0x060149DC, {11}), 1u);
}

TEST(SoundCommand, AcknowledgedCommandsReuseTheFirstSlot) {
    guest_fixture f(&m_0krnl_module);
    sound_ram s(f);
    EXPECT_EQ(send(f, 0x060145C6, {15}), 0u);
    EXPECT_EQ(send(f, 0x06014638, {0}), 0u);
    ASSERT_EQ(g_taken.size(), 2u);
    EXPECT_EQ(f.get32(k0::SND_SLOT_PTR), BASE);
    EXPECT_EQ(g_sram[CMD_OFF], 0) << "acknowledged";
}

// Both copies can use the first slot because the model acknowledges the first one at once. The
// argument 0x302 is cut to its low byte, 2.
TEST(SoundCommand, AreaMapChangeIsSentTwice) {
    guest_fixture f(&m_0krnl_module);
    sound_ram s(f);
    EXPECT_EQ(send(f, 0x0601450A, {0x302}), 0u);
    ASSERT_EQ(g_taken.size(), 2u);
    for (auto &cmd : g_taken) {
        EXPECT_EQ(cmd[0], 0x08);
        EXPECT_EQ(cmd[2], 2);
    }
}

TEST(SoundCommand, HardwareTestCopiesTheAnswer) {
    guest_fixture f(&m_0krnl_module);
    sound_ram s(f);
    g_sram[0x418] = 0x12;  // cleared before the command
    // The receiver answers test 2 by writing the answer halfword.
    bus.wr = [](uint32_t a, uint32_t v, int size) {
        sram_wr(a, v, size);
        if (!g_taken.empty() && g_taken.back()[0] == 0x89 && g_taken.back()[2] == 2) {
            g_sram[0x418] = 0x80;
            g_sram[0x419] = 0x00;
        }
    };
    const uint32_t R = 0x06080000u;
    // The test number 0x102 is cut to 2, which the wrapper must see in byte 2 in order to answer.
    EXPECT_EQ(send(f, 0x060147E0, {R, 0x102}), 0u);
    EXPECT_EQ(f.get16(R), 0x8000u);
    ASSERT_EQ(g_taken.size(), 1u);
    EXPECT_EQ(g_taken[0][2], 2);
}

// Covers routines that do more than fill a slot. The hardware test, for one, may not clear the old
// answer halfword before it has found a slot, since that would count as a write.
TEST(SoundCommand, BusySlotReturnsOneAndWritesNothing) {
    guest_fixture f(&m_0krnl_module);
    sound_ram s(f);
    for (int k = 0; k < 8; ++k) g_sram[CMD_OFF + 16 * k] = 1;
    for (uint32_t entry : {0x0601493Au, 0x0601450Au, 0x060147E0u, 0x06014DB8u, 0x06014C64u}) {
        SCOPED_TRACE(gt_hex(entry));
        f.c.r[4] = 0x06080000u;
        f.c.r[5] = 0x06080100u;
        // Only the MIDI long form takes stack arguments, but the two words are pushed for every
        // entry to keep the loop uniform.
        f.push_arg(0);
        f.push_arg(0);
        uint32_t top = f.c.r[15];
        f.c.i = 5;
        f.c.pr = SH2_SENTINEL_PR;
        f.run_raw(entry);
        EXPECT_EQ(f.c.r[15], top);
        EXPECT_EQ(f.c.r[0], 1u);
        EXPECT_EQ(f.c.i, 5u);
        // The pushed words are still on the stack, so it is reset before the next entry.
        f.c.r[15] = GT_STACK_TOP;
    }
    // Checked once after the loop, as the log adds up over the five entries; the busy marks were
    // poked directly and are not in it.
    EXPECT_TRUE(g_write_offsets.empty());
}

TEST(SoundCommand, PanCodes) {
    // Only the low byte counts, taken as signed: 0x1234500F gives 15. Zero and positive values
    // pass unchanged, and a negative one gives 16 plus its magnitude, so 0xFF is 17. Nothing is
    // clamped: 0xEC is -20 and gives 36, which no longer fits in five bits.
    struct {
        uint32_t p, code;
    } cases[] = {{0, 0}, {15, 15}, {0xFF, 17}, {0xF1, 31}, {0xFE, 18}, {0x1234500F, 15}, {0xEC, 36}};
    for (auto t : cases) {
        SCOPED_TRACE(gt_hex(t.p));
        guest_fixture f(&m_0krnl_module);
        f.c.r[4] = t.p;
        f.run(0x0601536C);
        EXPECT_EQ(f.c.r[0], t.code);
        EXPECT_EQ(f.c.r[5], (uint32_t)(int32_t)(int8_t)t.p);
    }
}

TEST(SoundCommand, StatusReaders) {
    guest_fixture f(&m_0krnl_module);
    sound_ram s(f);
    // Each block gets its own range of values, so a read from the wrong block or offset shows in
    // the result.
    for (int k = 0; k < 16; ++k) {
        g_sram[CMD_OFF + 0xB0 + k] = 0x10 + k;
        g_sram[CMD_OFF + 0xA0 + k] = 0x40 + k;
        g_sram[CMD_OFF + 0x90 + k] = 0x70 + k;
    }
    const uint32_t R = 0x06080000u;
    f.c.r[4] = R;
    // The index is cut to its low byte, 3, and counts halfwords: bytes 6 and 7 of the counters are
    // 0x16 and 0x17.
    f.c.r[5] = 0x303;
    f.run(0x06015260);
    EXPECT_EQ(f.get16(R), 0x1617u);
    f.c.r[4] = R + 4;
    // Index 2 selects the pair at bytes 4 and 5, which are stored as two separate bytes; R0 is
    // left with the second.
    f.c.r[5] = 0x102;
    f.c.pr = SH2_SENTINEL_PR;
    f.run(0x06015270);
    EXPECT_EQ(f.get8(R + 4), 0x44u);
    EXPECT_EQ(f.get8(R + 5), 0x45u);
    EXPECT_EQ(f.c.r[0], 0x45u);
    f.c.r[4] = R + 8;
    f.c.pr = SH2_SENTINEL_PR;
    f.run(0x060152B2);
    // The analysis pointer lies 4 bytes into the block at 0x90, so the 12 bytes copied start at
    // 0x74.
    EXPECT_EQ(f.get_bytes(R + 8, 12),
              (std::vector<uint8_t>{0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7A, 0x7B, 0x7C, 0x7D, 0x7E, 0x7F}));
}

// ---- Start-up and sound-data loading ------------------------------------------------------------

constexpr uint32_t MAP_OFF = 0x1000, MAPDATA_OFF = 0x2000, TABLES_OFF = 0x600;

// A driver image with its header words: table block at 0x600 (its +8 = the map data offset), command
// area at 0x700, area map at 0x1000, system settings at 0x00012345 (two halfwords).
std::vector<uint8_t> driver_image() {
    std::vector<uint8_t> d(0x800, 0);
    auto w32 = [&](uint32_t o, uint32_t v) {
        for (int k = 0; k < 4; ++k) d[o + k] = (uint8_t)(v >> (24 - 8 * k));
    };
    w32(0x400, TABLES_OFF);
    w32(0x404, CMD_OFF);
    w32(0x408, MAP_OFF);
    // The settings offset starts at 0x412, which is not a multiple of 4. The SH-2 cannot read a
    // longword there, so it is put together from the halfwords 0x0001 and 0x2345.
    w32(0x410, 0x00000001u);  // 0x412 = 0x0001
    d[0x414] = 0x23;
    d[0x415] = 0x45;
    w32(TABLES_OFF + 8, MAPDATA_OFF);
    return d;
}

// Expects each pointer to be a header offset plus the sound RAM base, with the status pointers at
// fixed distances from the command area. The device log is compared as a whole, so this fits
// exactly one start-up per sound_ram object.
void check_work_area(guest_fixture &f) {
    EXPECT_EQ(gt_hex(f.get32(k0::SND_TABLES)), gt_hex(k0::SND_RAM + TABLES_OFF));
    EXPECT_EQ(gt_hex(f.get32(k0::SND_CMD_AREA)), gt_hex(BASE));
    EXPECT_EQ(gt_hex(f.get32(k0::SND_SYSTEM)), gt_hex(k0::SND_RAM + 0x00012345u));
    EXPECT_EQ(gt_hex(f.get32(k0::SND_SLOT_PTR)), gt_hex(BASE));
    EXPECT_EQ(gt_hex(f.get32(k0::SND_MAP)), gt_hex(k0::SND_RAM + MAP_OFF));
    EXPECT_EQ(gt_hex(f.get32(k0::SND_SEQ_STATUS)), gt_hex(BASE + 0x80));
    EXPECT_EQ(gt_hex(f.get32(k0::SND_ANALYSIS_BLOCK)), gt_hex(BASE + 0x90));
    EXPECT_EQ(gt_hex(f.get32(k0::SND_ANALYSIS)), gt_hex(BASE + 0x94));
    EXPECT_EQ(gt_hex(f.get32(k0::SND_STATUS_PAIRS)), gt_hex(BASE + 0xA0));
    EXPECT_EQ(gt_hex(f.get32(k0::SND_COUNTERS)), gt_hex(BASE + 0xB0));
    const std::vector<std::pair<uint32_t, uint32_t>> dev = {{k0::TAMO_SF, 1},
                                                            {k0::TAMO_COMREG, 7},
                                                            {k0::YLDE_SOUND_CTRL, 0x0200},
                                                            {k0::TAMO_SF, 1},
                                                            {k0::TAMO_COMREG, 6}};
    EXPECT_EQ(g_dev, dev) << "sound CPU off, the ylde word, sound CPU on";
}

// The destination of the second load is read from the driver image that the first load brought in,
// so the order 21, 22 is required. The clear must precede both loads, or it would wipe the image.
TEST(SoundStartup, FromFiles) {
    guest_fixture f(&m_0krnl_module);
    sound_ram s(f);
    g_sram[0xAFFF] = 0x77;  // cleared
    g_sram[0xB000] = 0x66;  // beyond the clear
    std::vector<uint32_t> loads;
    // Stands in for the file loader: R4 is the file, R6 the destination, and R0 returns the byte
    // count. It stores through the bus, so the data lands in the sound RAM model.
    f.stub(k0::F_060129B8, [&](sh2_ctx &x) {
        loads.push_back(x.r[4]);
        EXPECT_EQ(x.r[5], 0u);
        EXPECT_EQ(x.r[7], 0xFFFFFFFFu);
        std::vector<uint8_t> data = x.r[4] == 21 ? driver_image() : std::vector<uint8_t>{1, 2, 3, 4};
        for (size_t k = 0; k < data.size(); ++k) sh2_bus_wr8(x.r[6] + (uint32_t)k, data[k]);
        x.r[0] = (uint32_t)data.size();
    });
    f.c.r[4] = 21;
    f.c.r[5] = 22;
    f.run(0x0601433C);
    EXPECT_EQ(loads, (std::vector<uint32_t>{21, 22}));
    check_work_area(f);
    EXPECT_EQ(g_sram[0xAFFF], 0);
    EXPECT_EQ(g_sram[0xB000], 0x66);
    EXPECT_EQ(g_sram[MAPDATA_OFF + 3], 4) << "the area map data at the table block's offset";
    EXPECT_EQ(f.c.r[0], 4u) << "R0 as the last load left it";
}

TEST(SoundStartup, FromMemoryRoundsTheMapLength) {
    for (uint32_t n : {0u, 6u, 7u}) {
        SCOPED_TRACE("n " + std::to_string(n));
        guest_fixture f(&m_0krnl_module);
        sound_ram s(f);
        const uint32_t R = 0x06080000u, IMG = 0x06081000u, MAPD = 0x06082000u;
        f.put_bytes(IMG, driver_image());
        for (uint32_t k = 0; k < 32; ++k) f.put8(MAPD + k, 0x30 + k);
        f.put32(R, IMG);
        f.put16(R + 4, 0x800);
        f.put32(R + 8, MAPD);
        f.put16(R + 12, n);
        f.c.r[4] = R;
        f.run(0x060141BC);
        check_work_area(f);
        // n counts halfwords. The copy runs to the next multiple of 4 above 2n, a whole extra
        // longword if 2n is already a multiple: n = 0 copies 4 bytes, n = 6 copies 16, and n = 7
        // (14 bytes) also copies 16.
        uint32_t len = 2 * n + 4 - (2 * n) % 4;
        for (uint32_t k = 0; k < 32; ++k)
            EXPECT_EQ(g_sram[MAPDATA_OFF + k], k < len ? 0x30 + k : 0) << "byte " << k;
    }
}

// A map of 8-byte entries: kind 0 bank 0, kind 1 bank 1 at offset 0x4000, then the end marker.
void area_map(guest_fixture &f) {
    // The first word of an entry holds the kind in its top nibble, the bank in the next and the
    // offset below: 0x12005000 is kind 1, bank 2, offset 0x5000. The second word carries the
    // loaded flag in bit 31. A sound_ram object must exist first, because the words not written
    // here count on cleared memory.
    const uint32_t M = k0::SND_RAM + MAP_OFF;
    f.put32(k0::SND_MAP, M);
    f.put32(M + 0, 0x00003000u);
    f.put32(M + 8, 0x11004000u);
    f.put32(M + 12, 0x00000005u);
    f.put32(M + 16, 0x80000000u);
    f.put32(M + 24, 0x12005000u);  // behind the end: never looked at
}

TEST(SoundStartup, AreaLookup) {
    struct {
        const char *name;
        uint32_t kind, bank;
        bool found;
    } cases[] = {{"kind 1 bank 1", 1, 1, true},
                 {"kind 1 bank 2 (behind the end)", 1, 2, false},
                 {"only the low 16 bits count", 0x10001, 1, true},
                 {"kind 0 bank 0", 0, 0, true}};
    for (auto t : cases) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&m_0krnl_module);
        sound_ram s(f);
        area_map(f);
        const uint32_t A = 0x06080000u, E = 0x06080004u;
        // The fill shows whether a failed lookup leaves both output words alone.
        f.fill(A, A + 8, 0xEE);
        f.c.r[4] = A;
        f.c.r[5] = E;
        f.c.r[6] = t.kind;
        f.c.r[7] = t.bank;
        f.run(0x060152F4);
        if (!t.found) {
            EXPECT_EQ(f.get32(A), 0xEEEEEEEEu);
            EXPECT_EQ(f.get32(E), 0xEEEEEEEEu);
        } else if (t.kind == 0) {
            EXPECT_EQ(gt_hex(f.get32(A)), gt_hex(k0::SND_RAM + 0x3000));
            // The second output points at the entry's second word, 4 bytes in, where the loaders
            // then set their flag.
            EXPECT_EQ(gt_hex(f.get32(E)), gt_hex(k0::SND_RAM + MAP_OFF + 4));
        } else {
            EXPECT_EQ(gt_hex(f.get32(A)), gt_hex(k0::SND_RAM + 0x4000));
            EXPECT_EQ(gt_hex(f.get32(E)), gt_hex(k0::SND_RAM + MAP_OFF + 12));
        }
    }
}

TEST(SoundStartup, AreaLoadersSetTheLoadedFlag) {
    guest_fixture f(&m_0krnl_module);
    sound_ram s(f);
    area_map(f);
    f.stub(k0::F_060129B8, [](sh2_ctx &x) {
        EXPECT_EQ(x.r[4], 9u);
        EXPECT_EQ(gt_hex(x.r[6]), gt_hex(k0::SND_RAM + 0x4000));
        sh2_bus_wr8(x.r[6], 0xAB);
        x.r[0] = 0xFFFFFFFFu;  // a failed load still flags the area
    });
    // The second round finds the flag already set; the word must stay 0x80000005, so the bit has
    // to be set rather than toggled or added.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE("load " + std::to_string(round + 1));
        f.c.r[4] = 9;
        f.c.r[5] = 0x00010001u;  // 16-bit kind 1
        f.c.r[6] = 1;
        f.c.pr = SH2_SENTINEL_PR;
        f.c.r[15] = GT_STACK_TOP;
        f.run(0x060144CC);
        EXPECT_EQ(gt_hex(f.get32(k0::SND_RAM + MAP_OFF + 12)), gt_hex(0x80000005u));
        EXPECT_EQ(f.c.r[0], 0xFFFFFFFFu);
    }
    EXPECT_EQ(g_sram[0x4000], 0xAB);

    // The other loader copies from memory, with the length in R5, the kind in R6 and the bank in
    // R7. An odd length of 5 must leave the sixth byte at 0.
    const uint32_t SRC = 0x06080000u;
    f.put_bytes(SRC, {1, 2, 3, 4, 5});
    f.c.r[4] = SRC;
    f.c.r[5] = 5;
    f.c.r[6] = 0;
    f.c.r[7] = 0;
    f.c.pr = SH2_SENTINEL_PR;
    f.run(0x06014494);
    EXPECT_EQ(std::vector<uint8_t>(g_sram.begin() + 0x3000, g_sram.begin() + 0x3006),
              (std::vector<uint8_t>{1, 2, 3, 4, 5, 0}));
    EXPECT_EQ(gt_hex(f.get32(k0::SND_RAM + MAP_OFF + 4)), gt_hex(0x80000000u));
}

// An area the map does not hold is neither loaded nor flagged.
TEST(SoundStartup, MissingAreaIsSkipped) {
    guest_fixture f(&m_0krnl_module);
    sound_ram s(f);
    area_map(f);
    f.stub(k0::F_060129B8, [](sh2_ctx &) { ADD_FAILURE() << "no load without an area"; });
    // Drops whatever setting up the map logged, so the final check covers the two loaders alone.
    g_write_offsets.clear();
    f.c.r[4] = 9;
    f.c.r[5] = 1;
    // Kind 1, bank 2 does have an entry, but it lies behind the end marker; kind 3, bank 3 further
    // down has none.
    f.c.r[6] = 2;
    f.run(0x060144CC);
    EXPECT_EQ(f.get32(k0::SND_RAM + MAP_OFF + 12), 5u);
    f.c.r[4] = 0x06080000u;
    f.c.r[5] = 4;
    f.c.r[6] = 3;
    f.c.r[7] = 3;
    f.c.pr = SH2_SENTINEL_PR;
    f.run(0x06014494);
    EXPECT_TRUE(g_write_offsets.empty());
}

// The clear gets an odd address and an even length, and its neighbours on both sides must keep
// 0xEE. The move then copies A to A + 8, where its first byte was 0xEE already, so the two zeros
// are what prove the copy. Both helpers return the destination in R0.
TEST(SoundStartup, ClearAndMoveHelpers) {
    guest_fixture f(&m_0krnl_module);
    const uint32_t A = 0x06080000u;
    f.fill(A, A + 16, 0xEE);
    f.c.r[4] = A + 1;
    f.c.r[5] = 6;
    f.run(0x060152DA);
    EXPECT_EQ(f.get_bytes(A, 8), (std::vector<uint8_t>{0xEE, 0, 0, 0, 0, 0, 0, 0xEE}));
    EXPECT_EQ(f.c.r[0], A + 1);
    f.c.r[4] = A + 8;
    f.c.r[5] = A;
    f.c.r[6] = 3;
    f.c.pr = SH2_SENTINEL_PR;
    f.run(0x0601539C);
    EXPECT_EQ(f.get_bytes(A + 8, 3), (std::vector<uint8_t>{0xEE, 0, 0}));
    EXPECT_EQ(f.c.r[0], A + 8);
}

}  // namespace
