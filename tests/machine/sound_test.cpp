// Sound-command capture, the queue, and the two commands answered inside the write.
#include <string>

#include "fixture.h"
#include "sh2_asm.h"

namespace {

const uint32_t SND = 0x25A00000;
const uint32_t H = 0x700;  // command area offset

class SoundCapture : public Machine {
protected:
    void SetUp() override {
        Machine::SetUp();
        sh2_put_be32(bv_sound_ram + SND_HDR_CMD_AREA, H);
    }
    // Parameter bytes first (8-bit), the code halfword last, as the kernel's command routines write.
    static void send(uint32_t slot_off, uint8_t code, uint8_t p2, uint8_t p3 = 0) {
        sh2_bus_wr8(SND + slot_off + 2, p2);
        sh2_bus_wr8(SND + slot_off + 3, p3);
        sh2_bus_wr16(SND + slot_off, (uint32_t)code << 8);
    }
};

TEST_F(SoundCapture, AssembledWriterGivesOneEntryAndAnAcknowledgement) {
    // Command 0x03 (say) with parameters 0x11, 0x22, 0x33 into slot 2.
    ASSERT_TRUE(sh2_load_asm(R"(
        mov.l slot, r1
        mov #0x11, r0
        mov.b r0, @(2, r1)
        mov #0x22, r0
        mov.b r0, @(3, r1)
        mov #0x33, r0
        mov.b r0, @(4, r1)
        mov.w code, r0
        mov.w r0, @r1
        mov.w @r1, r0
        rts
        extu.w r0, r0
        .align 2
code:   .word 0x0300
        .align 2
slot:   .long 0x25A00720
    )",
                             0x06010000));
    hle_guest_call(&master, 0x06010000);
    EXPECT_EQ(master.r[0], 0u) << "the code halfword reads 0 right after the write";
    ASSERT_EQ(hle_snd_ring.count, 1u);
    snd_command c;
    ASSERT_TRUE(hle_snd_pop(&c));
    EXPECT_EQ(c.b[0], 0x03);
    EXPECT_EQ(c.b[1], 0x00);
    EXPECT_EQ(c.b[2], 0x11);
    EXPECT_EQ(c.b[3], 0x22);
    EXPECT_EQ(c.b[4], 0x33);
    EXPECT_FALSE(hle_snd_pop(&c));
    EXPECT_EQ(sh2_bus_rd8(SND + H + 0x22), 0x11u) << "parameters stay in the slot";
}

TEST_F(SoundCapture, NonCaptureTable) {
    struct Case {
        const char *what;
        uint32_t header;  // u32 at 0x404
        uint32_t off;     // store offset in sound RAM
        int size;
        uint32_t value;
    } cases[] = {
        {"8-bit code write", H, H, 1, 0x03},
        {"halfword not at a slot start", H, H + 8, 2, 0x0300},
        {"slot at H + 0x80", H, H + 0x80, 2, 0x0300},
        {"slot below H", H, H - 0x10, 2, 0x0300},
        {"header 0", 0, 0x00, 2, 0x0300},
        {"header 0x7FF80", 0x7FF80, 0x7FF80, 2, 0x0300},
        {"zero code byte", H, H, 2, 0x0003},
        {"32-bit store with a zero first byte", H, H + 0x10, 4, 0x00FF0000},
    };
    for (const Case &c : cases) {
        memset(bv_sound_ram, 0, 0x1000);
        sh2_put_be32(bv_sound_ram + 0x7FF7C, 0);
        sh2_put_be32(bv_sound_ram + SND_HDR_CMD_AREA, c.header);
        wr(SND + c.off, c.value, c.size);
        EXPECT_EQ(hle_snd_ring.count, 0u) << c.what;
        EXPECT_EQ(rd(SND + c.off, c.size), c.value) << c.what << ": the store is kept";
    }
    // The limits themselves capture: H = 0x7FF7F is accepted and a 32-bit store at the last slot.
    sh2_put_be32(bv_sound_ram + SND_HDR_CMD_AREA, 0x7FF7F);
    sh2_bus_wr32(SND + 0x7FFF0, 0x05000102);
    EXPECT_EQ(hle_snd_ring.count, 1u);
    EXPECT_EQ(sh2_bus_rd32(SND + 0x7FFF0), 0x00000102u);
}

TEST_F(SoundCapture, FullRingDropsTheOldest) {
    for (uint32_t i = 0; i < SND_CMD_RING_SIZE + 1; ++i)
        send(H + 16 * (i % 7), 0x01, (uint8_t)i, (uint8_t)(i >> 8));
    EXPECT_EQ(hle_snd_ring.count, SND_CMD_RING_SIZE);
    EXPECT_EQ(hle_snd_ring.dropped, 1u);
    snd_command c;
    uint32_t n = 0;
    while (hle_snd_pop(&c)) {
        uint32_t i = c.b[2] | c.b[3] << 8;
        EXPECT_EQ(i, n + 1) << "ring order, first command dropped";
        ++n;
    }
    EXPECT_EQ(n, SND_CMD_RING_SIZE);
}

// Area map data: map 0 at D, ended by an entry whose first byte has bit 7 set; map k + 1 one byte on.
void put_maps(uint32_t data) {
    uint8_t *d = bv_sound_ram + data;
    d[0] = 0x10;  // map 0, entry 0
    d[8] = 0x90;  // map 0 end
    d[9] = 0x21;  // map 1 starts at +9
    d[9 + 8] = 0x22;
    d[9 + 16] = 0xA0;  // map 1 end
    d[9 + 17] = 0x31;  // map 2 starts at +26
}

TEST_F(SoundCapture, AreaMapChange) {
    struct Case {
        const char *what;
        uint32_t map_word, table_word;  // header words 0x408 and (0x400)+8; 0 = unset
        uint32_t in_use, data;          // where the map lands and where the data lies
        uint8_t n;
        bool ok;
        uint8_t first;  // first byte of the copied map
    } cases[] = {
        {"map 0", 0, 0, 0x500, 0xA000, 0, true, 0x10},
        {"map 1", 0, 0, 0x500, 0xA000, 1, true, 0x21},
        {"map 2", 0, 0, 0x500, 0xA000, 2, true, 0x31},
        {"map 3 has no end byte before it", 0, 0, 0x500, 0xA000, 3, false, 0},
        {"offsets from the driver header", 0x2000, 0x30000, 0x2000, 0x30000, 1, true, 0x21},
    };
    for (const Case &c : cases) {
        memset(bv_sound_ram, 0, HLE_SOUND_RAM_SIZE);
        sh2_put_be32(bv_sound_ram + SND_HDR_CMD_AREA, H);
        if (c.map_word) sh2_put_be32(bv_sound_ram + SND_HDR_MAP, c.map_word);
        if (c.table_word) {
            sh2_put_be32(bv_sound_ram + SND_HDR_TABLE, 0x1000);
            sh2_put_be32(bv_sound_ram + 0x1000 + 8, c.table_word);
        }
        put_maps(c.data);
        memset(bv_sound_ram + c.in_use, 0xEE, 0x100);
        bv_sound_ram[SND_HDR_FLAGS] = c.ok ? 0x02 : 0x00;
        testing::internal::CaptureStderr();
        send(H, 0x08, c.n);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(bv_sound_ram[SND_HDR_FLAGS] & 2, c.ok ? 0 : 2) << c.what;
        if (c.ok) {
            EXPECT_EQ(bv_sound_ram[c.in_use], c.first) << c.what;
            EXPECT_EQ(bv_sound_ram[c.in_use + 0xFF], 0)
                << c.what << ": the rest of the map in use is cleared";
        } else {
            EXPECT_EQ(bv_sound_ram[c.in_use], 0xEE) << c.what << ": nothing copied";
        }
        EXPECT_EQ(hle_snd_ring.count, 1u) << c.what << ": queued as well";
        snd_command drop;
        hle_snd_pop(&drop);
        if (c.map_word) {
            EXPECT_NE(err.find("[hle] sound: area map header 02000/30000 differs from 0x500/0xA000"),
                      std::string::npos)
                << err;
        }
    }
}

TEST_F(SoundCapture, KernelAreaLookupFindsTheCopiedMap) {
    // Driver header with its own offsets: map in use at 0x2000, map data at 0x30000.
    sh2_put_be32(bv_sound_ram + SND_HDR_MAP, 0x2000);
    sh2_put_be32(bv_sound_ram + SND_HDR_TABLE, 0x1000);
    sh2_put_be32(bv_sound_ram + 0x1000 + 8, 0x30000);
    sh2_put_be32(bv_sound_ram + 0x30000, 0x01012000);  // tone data, bank 1, at 0x12000
    sh2_put_be32(bv_sound_ram + 0x30008, 0x12034000);  // sequence data, bank 2, at 0x34000
    sh2_put_be32(bv_sound_ram + 0x30010, 0x80000000);  // end
    sh2_hi_wr32(0x0604743C, 0x25A02000);               // the kernel's word: the map in use
    sh2_put_be32(bv_sound_ram + 0x2100, 0x80000000);   // bounds the lookup should the copy go astray
    testing::internal::CaptureStderr();
    send(H, 0x08, 0);
    testing::internal::GetCapturedStderr();
    // The kernel's lookup: R4/R5 receive the area address and the entry's second word, R6 kind, R7 bank.
    ASSERT_TRUE(sh2_load_asm(R"(
        mov.l mapw, r1
        mov.l @r1, r1
        extu.w r6, r6
        extu.w r7, r7
        mov #0, r3
1:      mov r1, r2
        add r3, r2
        mov.l @r2, r0
        cmp/pz r0
        bf 9f
        mov r0, r8
        shlr16 r8
        shlr8 r8
        shlr2 r8
        shlr2 r8
        mov #7, r9
        and r9, r8
        cmp/eq r6, r8
        bf 2f
        mov r0, r8
        shlr16 r8
        shlr8 r8
        mov #15, r9
        and r9, r8
        cmp/eq r7, r8
        bf 2f
        mov.l offmask, r9
        and r0, r9
        mov.l sndbase, r8
        add r8, r9
        mov.l r9, @r4
        add #4, r2
        rts
        mov.l r2, @r5
2:      bra 1b
        add #8, r3
9:      rts
        nop
        .align 2
mapw:   .long 0x0604743C
offmask: .long 0x000FFFFF
sndbase: .long 0x25A00000
    )",
                             0x06010000));
    master.r[4] = 0x06020000;
    master.r[5] = 0x06020004;
    master.r[6] = 1;
    master.r[7] = 2;
    hle_guest_call(&master, 0x06010000);
    EXPECT_EQ(sh2_hi_rd32(0x06020000), 0x25A34000u);
    EXPECT_EQ(sh2_hi_rd32(0x06020004), 0x25A0200Cu);
}

TEST_F(SoundCapture, HardwareTestAnsweredInsideTheWrite) {
    // The kernel's test routine: clear the answer, byte 2 = check number, code 0x8900, then spin until
    // the answer is non-zero. A native answer after the write would hang it; a bound makes that a failure.
    ASSERT_TRUE(sh2_load_asm(R"(
        mov.l answer, r1
        mov #0, r0
        mov.w r0, @r1
        mov.l slot, r2
        mov r5, r0
        mov.b r0, @(2, r2)
        mov.w code, r0
        mov.w r0, @r2
        mov.l bound, r3
1:      mov.w @r1, r0
        mov.w r0, @r4
        mov.w @r4, r0
        extu.w r0, r0
        cmp/eq #0, r0
        bf 2f
        dt r3
        bf 1b
2:      rts
        nop
        .align 2
code:   .word 0x8900
        .align 2
answer: .long 0x25A00418
slot:   .long 0x25A00700
bound:  .long 1000
    )",
                             0x06010000));
    master.r[4] = 0x06020000;
    master.r[5] = 2;
    hle_guest_call(&master, 0x06010000);
    EXPECT_EQ(sh2_hi_rd16(0x06020000), 0x8000u);
    EXPECT_EQ(master.r[3], 1000u) << "answered before the first poll";
    // Tests 0 and 1 write nothing.
    for (uint32_t t : {0u, 1u}) {
        sh2_bus_wr16(SND + SND_HDR_TEST, 0);
        send(H, 0x89, (uint8_t)t);
        EXPECT_EQ(sh2_bus_rd16(SND + SND_HDR_TEST), 0u) << "test " << t;
    }
}

}  // namespace
