// The memory map: folding, memories, mirrors, unmapped accesses and the small register devices.
#include <string>
#include <vector>

#include "fixture.h"

namespace {

using MemoryMap = Machine;

// Checks the guest memory map by driving bus reads and writes and comparing the values with the
// device arrays behind them. A table of write and read pairs covers the address views, the
// memories, the register devices and the unmapped areas, and the tests after it take up single
// devices, the text ROM callbacks, report limiting and direct pointers. Accesses the map does not
// expect are judged by how far the shared hle_bus_unexpected counters move.
struct Rw {
    const char *what;
    uint32_t waddr;  // written here
    uint32_t raddr;  // read back here
    int size;
    uint32_t value;
    uint32_t want;        // read result
    uint64_t unexpected;  // unexpected accesses the pair adds
};

TEST_F(MemoryMap, WriteThenReadTable) {
    // Rows run in order on one machine without a reset, so a new row must not reuse an address
    // whose contents another row depends on. Where the two addresses differ, both usually fold to
    // one place: 0x0DC00020 without bit 27 and 0x25C00020 without bit 29 are both 0x05C00020. The
    // purge row instead reads the ordinary RAM address, to show that its write did not reach
    // memory.
    const Rw cases[] = {
        {"zfx1 VRAM through the cache-through view", 0x25C00010, 0x05C00010, 4, 0x11223344, 0x11223344, 0},
        {"bit 27 ignored", 0x0DC00020, 0x25C00020, 2, 0xBEEF, 0xBEEF, 0},
        {"bit 28 ignored", 0x15C00031, 0x05C00031, 1, 0x5A, 0x5A, 0},
        {"high work RAM through a folded view", 0x0E001000, 0x06001000, 4, 0xCAFEF00D, 0xCAFEF00D, 0},
        {"low work RAM through a folded view", 0x18200010, 0x00200010, 2, 0x1234, 0x1234, 0},
        {"sound RAM byte", 0x25A7FFFF, 0x05A7FFFF, 1, 0x77, 0x77, 0},
        {"sound RAM long", 0x25A01000, 0x25A01000, 4, 0x01020304, 0x01020304, 0},
        {"ylde registers", 0x25B00FFE, 0x25B00FFE, 2, 0x4321, 0x4321, 0},
        {"zfx1 frame buffer", 0x25C80000, 0x25C80000, 4, 0xA1B2C3D4, 0xA1B2C3D4, 0},
        {"zfx1 registers", 0x25D00016, 0x25D00016, 2, 0x0102, 0x0102, 0},
        {"zfx2 VRAM", 0x25E7FFFC, 0x25E7FFFC, 4, 0x99887766, 0x99887766, 0},
        {"colour RAM", 0x25F00FFE, 0x25F00FFE, 2, 0x7FFF, 0x7FFF, 0},
        {"zfx2 register long", 0x25F8011C, 0x25F8011C, 4, 0x13572468, 0x13572468, 0},
        {"zfx2 status reads 0 as a halfword", 0x25F80004, 0x25F80004, 2, 0xFFFF, 0, 0},
        {"cache RAM", 0xC0000FFC, 0xC0000FFC, 4, 0x55AA55AA, 0x55AA55AA, 0},
        {"purge area write is ignored silently", 0x46002000, 0x06002000, 4, 0xFFFFFFFF, 0, 0},
        {"cache address array likewise", 0x60000000, 0x60000000, 4, 0x12345678, 0, 0},
        {"unmapped below 0x40000000", 0x25000000, 0x25000000, 4, 0x1, 0, 2},
        {"past sound RAM", 0x25A80000, 0x25A80000, 2, 0x1, 0, 2},
        {"past the zfx2 registers", 0x25F80120, 0x25F80120, 1, 0x1, 0, 2},
        {"unmapped high area", 0x80001000, 0x80001000, 4, 0x1, 0, 2},
        {"unclaimed on-chip register: stored and counted", 0xFFFFFE71, 0xFFFFFE71, 1, 0x2C, 0x2C, 2},
        {"cache control byte: stored, not counted", 0xFFFFFE92, 0xFFFFFE92, 1, 0x11, 0x11, 0},
        {"orix level register", 0x25FE0008, 0x25FE0008, 4, 0x100, 0x100, 0},
        {"cd: 0x0C keeps its value", 0x25890000 + 0x0C, 0x25890000 + 0x0C, 2, 0x1234, 0x1234, 0},
        {"cd: CR1 reads 0", 0x25890000 + 0x18, 0x25890000 + 0x18, 2, 0x1234, 0, 1},
        {"cd: CR2 stored and counted both ways", 0x25890000 + 0x1C, 0x25890000 + 0x1C, 2, 0xABCD, 0xABCD, 2},
        {"cd: interrupt flags read 0x07C1", 0x25890000 + 0x08, 0x25890000 + 0x08, 2, 0, 0x07C1, 0},
        {"cd: 32-bit access not modelled", 0x25890000 + 0x10, 0x25890000 + 0x10, 4, 5, 0, 2},
        {"cd data register not modelled", 0x25898000, 0x25898000, 4, 5, 0, 2},
        {"tamo byte register", 0x20100021, 0x20100021, 1, 0x42, 0x42, 0},
        {"tamo status always 0x80", 0x20100061, 0x20100061, 1, 0x00, 0x80, 0},
        {"tamo flag always 0", 0x20100063, 0x20100063, 1, 0x01, 0x00, 0},
        {"tamo halfword access", 0x20100020, 0x20100020, 2, 0x1234, 0, 2},
    };
    for (const Rw &c : cases) {
        // The counters accumulate over the rows, so each pair is judged by the difference. Reads
        // and writes are summed: 2 means both accesses were counted, 1 only one of them.
        uint64_t before = hle_bus_unexpected.reads + hle_bus_unexpected.writes;
        wr(c.waddr, c.value, c.size);
        EXPECT_EQ(rd(c.raddr, c.size), c.want) << c.what;
        EXPECT_EQ(hle_bus_unexpected.reads + hle_bus_unexpected.writes - before, c.unexpected) << c.what;
    }
    // The folded write landed in the device memory itself, big-endian.
    EXPECT_EQ(bv_zfx1_vram[0x10], 0x11);
    // 0x11223344 was written at offset 0x10, so its lowest byte sits three bytes on.
    EXPECT_EQ(bv_zfx1_vram[0x13], 0x44);
    EXPECT_EQ(bv_sound_ram[0x7FFFF], 0x77);
    EXPECT_EQ(sh2_wramh[0x1000], 0xCA);
    // These counters are separate from hle_bus_unexpected and stay 0 even for the unmapped rows,
    // because the machine's map answers those accesses too.
    EXPECT_EQ(sh2_unmapped_reads + sh2_unmapped_writes, 0u) << "every access reached the machine's map";
}

TEST_F(MemoryMap, TamoCommandEchoesAsOutput31) {
    sh2_bus_wr8(0x2010001F, 0x10);
    EXPECT_EQ(sh2_bus_rd8(0x2010005F), 0x10u);
    sh2_bus_wr8(0x20100063, 1);
    sh2_bus_wr8(0x2010001F, 0x1A);
    EXPECT_EQ(sh2_bus_rd8(0x2010005F), 0x1Au);
    EXPECT_EQ(sh2_bus_rd8(0x20100063), 0u);
}

TEST_F(MemoryMap, CdFlagWriteIsAndedAndNeverRead) {
    // Starting from all ones makes the AND visible as exactly the written value. The reads below
    // return the fixed 0x07C1 at both offsets, whatever this word holds.
    cd_flag_word = 0xFFFF;
    sh2_bus_wr16(0x25890008, 0xF0F0);
    EXPECT_EQ(cd_flag_word, 0xF0F0);
    EXPECT_EQ(sh2_bus_rd16(0x25890008), 0x07C1u);
    EXPECT_EQ(sh2_bus_rd16(0x2589000A), 0x07C1u);
    EXPECT_EQ(hle_bus_unexpected.writes, 0u);
}

struct RomAccess {
    bool write;
    uint32_t addr;
    uint32_t value;
    int size;
};
// Both callbacks append here, so the log shows the order of accesses as well as the address and
// size that reached them. It outlives a test and must be cleared before use.
std::vector<RomAccess> rom_log;
uint32_t rom_rd(uint32_t a, int size) {
    rom_log.push_back({false, a, 0, size});
    // The shift binds tighter than the OR, so the result carries the address: 0x02123454 gives
    // 0x00021234, and the read returns 0xC0DE1234.
    return 0xC0DE0000u | a >> 8;
}
void rom_wr(uint32_t a, uint32_t v, int size) {
    rom_log.push_back({true, a, v, size});
}

TEST_F(MemoryMap, TextRomWindowReachesItsCallbacks) {
    EXPECT_EQ(sh2_bus_rd16(0x22000010), 0u) << "no translation loaded: reads 0";
    EXPECT_EQ(hle_bus_unexpected.reads, 0u);
    rom_log.clear();
    hle_text_rom = {rom_rd, rom_wr};
    EXPECT_EQ(sh2_bus_rd32(0x22123454), 0xC0DE0000u | 0x02123454u >> 8);
    // The last byte of the window. The log must show folded addresses: this one is already folded,
    // while the read above went in as 0x22123454 and arrives as 0x02123454.
    sh2_bus_wr8(0x02FFFFFF, 0x7E);
    ASSERT_EQ(rom_log.size(), 2u);
    EXPECT_FALSE(rom_log[0].write);
    EXPECT_EQ(rom_log[0].addr, 0x02123454u);
    EXPECT_EQ(rom_log[0].size, 4);
    EXPECT_TRUE(rom_log[1].write);
    EXPECT_EQ(rom_log[1].addr, 0x02FFFFFFu);
    EXPECT_EQ(rom_log[1].value, 0x7Eu);
    EXPECT_EQ(sh2_bus_rd8(0x03000000), 0u) << "0x03000000 is outside the window";
    // Still two entries: the read just past the window did not reach the callback.
    EXPECT_EQ(rom_log.size(), 2u);
}

TEST_F(MemoryMap, UnexpectedAccessLinesAreLimited) {
    testing::internal::CaptureStderr();
    // Ten accesses beyond the limit in each direction: counting goes on for all of them, while
    // printing stops, leaving twice the limit in lines for reads and writes together.
    for (int i = 0; i < HLE_BUS_REPORT_LIMIT + 10; ++i) {
        sh2_bus_wr16(0x25000000 + 2 * i, 0xAB);
        (void)sh2_bus_rd32(0x25100000 + 4 * i);
    }
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(hle_bus_unexpected.writes, (uint64_t)HLE_BUS_REPORT_LIMIT + 10);
    EXPECT_EQ(hle_bus_unexpected.reads, (uint64_t)HLE_BUS_REPORT_LIMIT + 10);
    size_t lines = 0;
    for (char ch : err) lines += ch == '\n';
    EXPECT_EQ(lines, 2u * HLE_BUS_REPORT_LIMIT);
    EXPECT_NE(err.find("[hle bus] unexpected write16 25000000 <- 000000AB\n"), std::string::npos) << err;
    EXPECT_NE(err.find("[hle bus] unexpected read32 25100000\n"), std::string::npos);
}

// A pointer is given only when the whole range lies in one memory, since the caller may then use
// it as a plain array. Two bytes at 0x060FFFFF give null although the first is valid RAM, and 288
// bytes of zfx2 registers fit where 289 do not.
TEST_F(MemoryMap, MemPtrCoversWholeAreasOnly) {
    struct Case {
        uint32_t addr, len;
        uint8_t *want;
    } cases[] = {
        {0x06000000, 0x100000, sh2_wramh},
        {0x260FFFFF, 1, sh2_wramh + 0xFFFFF},
        {0x060FFFFF, 2, nullptr},
        {0x00200010, 16, sh2_wraml + 0x10},
        {0x25A00000, HLE_SOUND_RAM_SIZE, bv_sound_ram},
        {0x25C7FFF0, 0x20, nullptr},  // runs from VRAM into the frame buffer
        {0x25C80000, 0x100, bv_zfx1_fb},
        {0x25E00004, 4, bv_zfx2_vram + 4},
        {0x25F00000, 0x1000, bv_zfx2_cram},
        {0x25F80000, 288, bv_zfx2_regs},
        {0x25F80000, 289, nullptr},
        {0x22000000, 4, nullptr},  // text ROM
        {0x25B00000, 4, nullptr},  // registers, not memory
        {0x46000000, 4, nullptr},
    };
    for (const Case &c : cases)
        EXPECT_EQ(hle_mem_ptr(c.addr, c.len), c.want) << std::hex << c.addr << " " << c.len;
}

TEST_F(MemoryMap, DirectWritesSkipTheSoundCapture) {
    // The header word places the command area at 0x700, so the writes below land where commands
    // are expected. The ring staying empty then shows that these two routes bypass the capture,
    // while the bytes still reach sound RAM.
    sh2_put_be32(bv_sound_ram + SND_HDR_CMD_AREA, 0x700);
    const uint8_t cmd[16] = {0x01, 0, 5, 6};
    hle_write_guest(0x25A00700, cmd, 16);
    EXPECT_EQ(hle_snd_ring.count, 0u);
    EXPECT_EQ(bv_sound_ram[0x700], 0x01);
    hle_raw_wr(0x25A00710, 0x0200, 2);
    EXPECT_EQ(hle_snd_ring.count, 0u);
}

}  // namespace
