// vrn library: the error routine and error state, the access method dispatchers, and the
// memory-file and BIOS-file methods with the BIOS-file test and open.
#include <gtest/gtest.h>
#include <stdint.h>

#include <string>
#include <vector>

#include "guest/m_0krnl/module.h"
#include "harness/guest_fixture.h"

namespace {

// WORK stands in for the library's work area: storing it in k0::VRN_LIB makes the guest code read
// its fields at offsets such as WORK + 184 to WORK + 196. HOOK needs no guest code behind it,
// because a stub is registered at that address before the routine runs.
constexpr uint32_t WORK = 0x06082000u, HOOK = 0x06001000u;

// The code goes in through R4 and must come back in R0 and in the word at WORK + 192. The hook is
// reached when both the code and the hook address are nonzero; the three cases switch off one
// condition at a time.
TEST(Vrn, ErrorRoutine) {
    struct {
        const char *name;
        uint32_t code, hook;
        bool called;
    } cases[] = {{"code 0 with a hook", 0, HOOK, false},
                 {"code -9 with a hook", (uint32_t)-9, HOOK, true},
                 {"code -9 without a hook", (uint32_t)-9, 0, false}};
    for (auto t : cases) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&m_0krnl_module);
        f.put32(k0::VRN_LIB, WORK);
        f.put32(WORK + 184, t.hook);
        // The word at +188 is handed to the hook as its first argument, ahead of the code. The
        // 0x5555 written next at +192 is a marker: without it, the case with code 0 could not tell
        // a stored 0 from an untouched word.
        f.put32(WORK + 188, 0x1234);
        f.put32(WORK + 192, 0x5555);
        std::vector<std::pair<uint32_t, uint32_t>> hooked;
        f.stub(HOOK, [&](sh2_ctx &x) { hooked.push_back({x.r[4], x.r[5]}); });
        f.c.r[4] = t.code;
        f.run(0x0601339C);
        EXPECT_EQ(f.c.r[0], t.code);
        EXPECT_EQ(f.get32(WORK + 192), t.code) << "the last error, also 0";
        EXPECT_EQ(hooked.size(), t.called ? 1u : 0u);
        if (t.called) {
            EXPECT_EQ(hooked[0], (std::pair<uint32_t, uint32_t>{0x1234, t.code}));
        }
    }
    // The second half checks the routine that copies the three words at WORK + 184 to the address
    // in R4. It needs k0::COPY_TABLE filled first: the entry at byte offset n holds
    // k0::COPY_LADDER_END - n, so the entry at offset 12, the size copied here, points 12 bytes
    // before the ladder's end.
    guest_fixture f(&m_0krnl_module);
    for (uint32_t n = 0; n <= 64; n += 4) f.put32(k0::COPY_TABLE + n, k0::COPY_LADDER_END - n);
    f.put32(k0::VRN_LIB, WORK);
    f.put_bytes(WORK + 184, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    f.c.r[4] = 0x06083000u;
    f.run(0x060130C4);
    EXPECT_EQ(f.get_bytes(0x06083000u, 12), f.get_bytes(WORK + 184, 12));
}

// Each dispatcher picks a routine from k0::ACCESS_METHODS by kind and method, with 16 bytes per
// kind and 4 per method. Kind 2 with method 1 is therefore the word at 32 + 4 = 36, which holds
// 0x06001110. Only the expected slot has a stub, so the stub's 77 in R0 shows that the right one
// was chosen.
TEST(Vrn, AccessMethodDispatch) {
    struct {
        uint32_t entry, method;
        bool by_record;
    } cases[] = {{0x060165B4, 0, false},
                 {0x060165D2, 0, false},
                 {0x060165EC, 1, false},
                 {0x0601660C, 2, true},
                 {0x06016634, 3, false}};
    for (auto t : cases) {
        SCOPED_TRACE(gt_hex(t.entry));
        guest_fixture f(&m_0krnl_module);
        const uint32_t H = 0x06084000u;
        for (uint32_t k = 0; k < 4; ++k)
            f.put32(k0::ACCESS_METHODS + 32 + 4 * k, 0x06001100u + 0x10 * k);  // kind 2
        // The kind is the first word of the access part, at +28 in a file record, and the record
        // starts at +12 in a handle. H + 40 and H + 12 + 28 are thus the same word, reached from a
        // handle or from a record.
        f.put32(H + 40, 2);
        f.put32(H + 12 + 28, 2);
        f.stub(0x06001100u + 0x10 * t.method, [](sh2_ctx &x) { x.r[0] = 77; });
        // By record, R4 is an unrelated argument that must pass through unchanged and R5 is the
        // file record. Otherwise R4 is the handle itself.
        f.c.r[4] = t.by_record ? 0x99 : H;
        f.c.r[5] = t.by_record ? H + 12 : 0x1111;
        f.c.r[6] = 0x2222;
        f.c.r[7] = 0x3333;
        f.run(t.entry);
        ASSERT_EQ(f.calls.size(), 1u);
        const call_rec &m = f.calls[0];
        EXPECT_EQ(f.c.r[0], 77u) << "the method's result";
        EXPECT_EQ(m.pr, SH2_SENTINEL_PR) << "a tail call";
        // The stack pointer at the method's entry must equal the dispatcher's own starting value.
        // A saved register left on the stack would shift the stack arguments a method may read.
        EXPECT_EQ(m.r[15], GT_STACK_TOP);
        if (t.by_record) {
            EXPECT_EQ(m.r[4], 0x99u);
            EXPECT_EQ(m.r[5], H + 12 + 28);
        } else {
            EXPECT_EQ(m.r[4], H + 12);
            // The entry at 0x060165D2 shares method 0 with 0x060165B4 but supplies its own
            // arguments: 0xFFFF as the wanted count and 0 as the destination. The other handle
            // entries pass the caller's R5 and R6 on.
            EXPECT_EQ(m.r[5], t.entry == 0x060165D2 ? 0xFFFFu : 0x1111u);
            EXPECT_EQ(m.r[6], t.entry == 0x060165D2 ? 0u : 0x2222u);
        }
        EXPECT_EQ(f.c.r[14], GT_CANARY + 14);
    }
}

constexpr uint32_t FR = 0x06085000u;  // a file record
// Fills the fields that the seek, count and transfer methods share. The access part begins at FR +
// 28, so base, taken and available are its words +8, +12 and +16. The current position is base +
// taken: 2 and 1 give sector 3. The count at +20 is the file length in sectors.
void access_part(guest_fixture &f, uint32_t count, uint32_t base, uint32_t taken, uint32_t avail,
                 uint32_t mode) {
    f.put32(FR + 20, count);
    f.put32(FR + 36, base);
    f.put32(FR + 40, taken);
    f.put32(FR + 44, avail);
    f.put32(FR + 76, mode);
}

// The record starts with 10 sectors, base 2, taken 1 and available 6, so sectors from 2 up to 2 +
// 6 = 8 are at hand. A target outside them, such as 1 or 9, becomes the new base and drops both
// counters to 0. Targets outside the file are first clamped: 12 becomes 10 and -3 becomes 0.
TEST(Vrn, MemoryAndBiosSeek) {
    struct {
        const char *name;
        uint32_t mode;
        int32_t target;
        // A target inside the window depends on the mode. For target 5, mode 0 moves the base from
        // 2 to 5 and cuts available by those 3 sectors, 6 - 3 = 3, leaving taken at 1. Mode 1
        // keeps base and available and sets taken to 5 - 2 = 3.
        uint32_t r0, base, taken, avail;
    } cases[] = {{"inside, read mode 0", 0, 5, 5, 5, 1, 3}, {"inside, read mode 1", 1, 5, 5, 2, 3, 6},
                 {"below the base", 0, 1, 1, 1, 0, 0},      {"past the available", 0, 9, 9, 9, 0, 0},
                 {"beyond the count", 0, 12, 10, 10, 0, 0}, {"negative", 0, -3, 0, 0, 0, 0}};
    // The memory-file seek and the BIOS-file seek must give identical results, so both entries run
    // through one table. A change to the expectations of one has to hold for the other too.
    for (uint32_t entry : {0x060198F6u, 0x0601A350u})
        for (auto t : cases) {
            SCOPED_TRACE(gt_hex(entry) + " " + t.name);
            guest_fixture f(&m_0krnl_module);
            access_part(f, 10, 2, 1, 6, t.mode);
            f.c.r[4] = FR;
            f.c.r[5] = (uint32_t)t.target;
            f.run(entry);
            EXPECT_EQ(f.c.r[0], t.r0);
            EXPECT_EQ(f.get32(FR + 36), t.base);
            EXPECT_EQ(f.get32(FR + 40), t.taken);
            EXPECT_EQ(f.get32(FR + 44), t.avail);
        }
}

TEST(Vrn, ReleasePositionAndBiosReadStep) {
    {
        // The release hands the BIOS its file handle, the access part's word +4.
        guest_fixture g(&m_0krnl_module);
        // The BIOS service is called through a pointer: k0::BIOS_FILE_RELEASE holds the address of
        // the routine, so the stub goes at the address stored there.
        g.put32(k0::BIOS_FILE_RELEASE, 0x06001320u);
        uint32_t handle = 0;
        g.stub(0x06001320u, [&](sh2_ctx &x) { handle = x.r[4]; });
        g.put32(FR + 28 + 4, 0x1234);
        g.c.r[4] = FR + 28;
        g.run(0x0601A3AE);
        EXPECT_EQ(handle, 0x1234u);
    }
    guest_fixture f(&m_0krnl_module);
    access_part(f, 10, 7, 3, 5, 0);
    f.c.r[4] = FR;
    f.run(0x0601A3A4);
    // The position is base + taken, 7 + 3 = 10. R4 is checked as well because the routine leaves
    // it pointing at the access part, not at the record it was given.
    EXPECT_EQ(f.c.r[0], 10u);
    EXPECT_EQ(f.c.r[4], FR + 28);
    f.c.r[4] = FR;
    f.c.r[5] = 1;
    // The fixture is used for several guest calls here, so PR is set to the sentinel again before
    // each one; the return through PR is what ends a run.
    f.c.pr = SH2_SENTINEL_PR;
    f.run(0x060198E4);
    // The release empties the window, with taken and available at 0, but keeps base 7. The read
    // step below depends on this: it starts with nothing available.
    EXPECT_EQ(f.get32(FR + 40), 0u);
    EXPECT_EQ(f.get32(FR + 44), 0u);
    EXPECT_EQ(f.get32(FR + 36), 7u);

    // The read step works on three words: +84 is the number of sectors requested, +88 the number
    // done so far and +92 the most that one step may add. With 5 of 5 done it returns 4, the
    // finished result.
    f.put32(FR + 84, 5);
    f.put32(FR + 88, 5);
    f.c.r[4] = FR;
    f.c.pr = SH2_SENTINEL_PR;
    f.run(0x0601A2D8);
    EXPECT_EQ(f.c.r[0], 4u);
    // With 0 of 5 done and a limit of 2, one step brings the done count to 2 and returns 1, more
    // to come. Available also becomes 2, since the release above had left it at 0.
    f.put32(FR + 88, 0);
    f.put32(FR + 92, 2);
    f.c.r[4] = FR;
    f.c.pr = SH2_SENTINEL_PR;
    f.run(0x0601A2D8);
    EXPECT_EQ(f.c.r[0], 1u);
    EXPECT_EQ(f.get32(FR + 88), 2u);
    EXPECT_EQ(f.get32(FR + 44), 2u);
}

TEST(Vrn, BiosFileTestAndOpen) {
    for (uint32_t bios : {0x00u, 0x10u}) {
        SCOPED_TRACE("BIOS word " + gt_hex(bios));
        guest_fixture f(&m_0krnl_module);
        f.put32(k0::VRN_LIB, WORK);
        // Bit 1 of the word at +196 marks the BIOS file services as present. When the service word
        // is 0 the test clears that bit alone, 0xF3 to 0xF1, and when it is nonzero the bits stay
        // as they were.
        f.put32(WORK + 196, 0xF3);
        f.put32(k0::BIOS_FILE_SERVICES, bios);
        f.stub(k0::F_0601AA08);
        f.run(0x0601A20C);
        EXPECT_EQ(f.get32(WORK + 196), bios ? 0xF3u : 0xF1u);
        EXPECT_EQ(f.calls.size(), 1u) << "on into the descriptor clear";
    }
    // Sectors are counted in 2048-byte units, rounded up, and the free bytes are what the last one
    // leaves unused: 5000 bytes need 3 sectors, and 6144 - 5000 = 1144. An exact multiple such as
    // 4096 gives 2 and 0, not an extra empty sector.
    struct {
        uint32_t size, count, free;
    } cases[] = {{5000, 3, 1144}, {4096, 2, 0}};
    for (auto t : cases) {
        SCOPED_TRACE("size " + std::to_string(t.size));
        guest_fixture f(&m_0krnl_module);
        const uint32_t E = 0x06086000u, CHECK = 0x06001200u;
        f.put32(k0::BIOS_FILE_CHECK, CHECK);
        // A check result of 0 lets the open go on and return 1. The nonzero result in the last
        // block makes it return 0.
        f.stub(CHECK, [](sh2_ctx &x) { x.r[0] = 0; });
        std::vector<uint32_t> parts;
        f.stub(k0::F_0601AA18, [&](sh2_ctx &x) { parts.push_back(x.r[5]); });
        f.put32(E, 9);
        f.put32(E + 4, t.size);
        // The four bytes at entry + 8 are copied to the record at +12, except that the third one,
        // the file number, must come out as 0. The values differ from each other so that a swapped
        // or shifted byte would show.
        f.put_bytes(E + 8, {0xA8, 0xA9, 0xAA, 0xAB});
        f.c.r[4] = FR;
        f.c.r[5] = E;
        f.c.r[6] = 4;
        f.run(0x0601A236);
        EXPECT_EQ(f.c.r[0], 1u);
        EXPECT_EQ(f.get32(FR), 4u);
        EXPECT_EQ(f.get32(FR + 8), t.size);
        EXPECT_EQ(f.get_bytes(FR + 12, 4), (std::vector<uint8_t>{0xA8, 0xA9, 0, 0xAB}));
        EXPECT_EQ(f.get32(FR + 16), 2048u);
        EXPECT_EQ(f.get32(FR + 20), t.count);
        EXPECT_EQ(f.get32(FR + 24), t.free);
        // The largest positive value means that a read step has no practical limit until a caller
        // sets one at +92.
        EXPECT_EQ(f.get32(FR + 92), 0x7FFFFFFFu);
        // The access part is opened once, with the entry's first word as the BIOS file number. For
        // a disc file that same word is the FAD.
        EXPECT_EQ(parts, std::vector<uint32_t>{9});
    }
    guest_fixture f(&m_0krnl_module);
    f.put32(k0::BIOS_FILE_CHECK, 0x06001200u);
    f.stub(0x06001200u, [](sh2_ctx &x) { x.r[0] = 1; });
    // The pattern makes a partial write visible. A refused open must leave the record, and the
    // rest of RAM, as it found them.
    f.fill(FR, FR + 96, 0xEE);
    f.c.r[4] = FR;
    f.c.r[5] = 0x06086000u;
    f.run(0x0601A236);
    EXPECT_EQ(f.c.r[0], 0u);
    f.expect_ram_only({});
}

// ---- Memory files and BIOS files --------------------------------------------------------------

constexpr uint32_t CHAIN = 0x06087000u;

// Builds three records linked by relative offsets: the first word of a record is the distance to
// the next, and 0 ends the chain. Record 1 at CHAIN + 0x40 also gets a size at +20 and two
// halfwords at +28 and +30, which the queries read back.
void chain3(guest_fixture &f) {
    f.put32(k0::MEMFILE_HEAD, CHAIN);
    f.put32(CHAIN, 0x40);
    f.put32(CHAIN + 0x40, 0x40);
    f.put32(CHAIN + 0x80, 0);
    f.put32(CHAIN + 0x40 + 20, 777);
    f.put16(CHAIN + 0x40 + 28, 0x1234);
    f.put16(CHAIN + 0x40 + 30, 0xB080);
}

TEST(MemFile, ChainQueries) {
    guest_fixture f(&m_0krnl_module);
    chain3(f);
    f.run(0x0601A8F8);
    EXPECT_EQ(f.c.r[0], CHAIN) << "the head word";
    f.c.pr = SH2_SENTINEL_PR;
    f.run(0x0601A950);
    // For three records the result is 2, the number of the last record counted from 0 and not the
    // number of records.
    EXPECT_EQ(f.c.r[0], 2u);
    for (uint32_t n : {0u, 1u, 2u, 3u, 0xFFFFFFFFu}) {
        SCOPED_TRACE("record " + std::to_string((int32_t)n));
        f.c.r[4] = n;
        f.c.pr = SH2_SENTINEL_PR;
        f.run(0x0601A9CA);
        // The number is compared as signed, so 0xFFFFFFFF is -1 and gives the head just as 0 does.
        // Numbers 1 and 2 follow the links, and 3 runs past the record whose link is 0 and gives
        // 0.
        uint32_t want = n == 3 ? 0 : (int32_t)n <= 0 ? CHAIN : CHAIN + 0x40 * n;
        EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(want));
    }
    // Without a chain every record is 0.
    f.put32(k0::MEMFILE_HEAD, 0);
    f.c.r[4] = 1;
    f.c.pr = SH2_SENTINEL_PR;
    f.run(0x0601A9CA);
    EXPECT_EQ(f.c.r[0], 0u) << "no chain";
    f.put32(k0::MEMFILE_HEAD, CHAIN);
    f.c.r[4] = 1;
    f.c.pr = SH2_SENTINEL_PR;
    f.run(0x0601A9B0);
    // The halfword at +30 comes back sign-extended, so 0xB080 reads as 0xFFFFB080. A caller that
    // compares it with a plain 16-bit constant has to mask it first. A record that does not exist
    // gives -1 below.
    EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(0xFFFFB080u));
    f.c.r[4] = 5;
    f.c.pr = SH2_SENTINEL_PR;
    f.run(0x0601A9B0);
    EXPECT_EQ(f.c.r[0], 0xFFFFFFFFu);
    f.c.r[4] = 2;
    // Only the low 16 bits are stored: 0x18001 becomes 0x8001 in the record, and R0 returns the
    // stored value sign-extended.
    f.c.r[5] = 0x18001;
    f.c.pr = SH2_SENTINEL_PR;
    f.run(0x0601A994);
    EXPECT_EQ(f.c.r[0], 0xFFFF8001u);
    EXPECT_EQ(f.get16(CHAIN + 0x80 + 30), 0x8001u);
    const uint32_t O = 0x06088000u;
    f.c.r[4] = 1;
    f.c.r[5] = O;
    f.c.r[6] = O + 4;
    f.c.r[7] = O + 8;
    f.c.pr = SH2_SENTINEL_PR;
    f.run(0x0601A8FE);
    // The data starts 32 bytes after the start of its record, so record 1 yields CHAIN + 0x60. The
    // size is read from +20, and the halfword at +28 arrives zero-extended in a full word.
    EXPECT_EQ(f.get32(O), CHAIN + 0x40 + 32);
    EXPECT_EQ(f.get32(O + 4), 777u);
    EXPECT_EQ(f.get32(O + 8), 0x1234u);
    f.c.r[4] = 1;
    f.c.pr = SH2_SENTINEL_PR;
    f.run(0x0601A978);
    EXPECT_EQ(f.c.r[0], CHAIN + 0x44);
    // The open of memory file 1, of one the chain does not hold and of a negative number (data
    // address 0), and of BIOS file 9: the kind, the value, and the three counters zeroed. The query
    // asks for the data address only (nothing is written through the stale R6 and R7).
    struct {
        // The value word has a different meaning for each kind: a data address for kind 1, the
        // file number itself for kind 2. A negative number is handled differently from the record
        // lookup above, where -1 gives the head; here it must give address 0.
        uint32_t entry, number, kind, value;
    } opens[] = {{0x0601A7A8, 1, 1, CHAIN + 0x60},
                 {0x0601A7A8, 9, 1, 0},
                 {0x0601A7A8, 0xFFFFFFFFu, 1, 0},
                 {0x0601AA18, 9, 2, 9}};
    for (auto t : opens) {
        SCOPED_TRACE(gt_hex(t.entry) + " number " + std::to_string((int32_t)t.number));
        // The fill covers the five words the open has to set, kind to available, so a counter that
        // was not zeroed would read 0xEEEEEEEE.
        f.fill(FR + 28, FR + 48, 0xEE);
        f.fill(O, O + 12, 0xEE);
        f.c.r[4] = FR;
        f.c.r[5] = t.number;
        f.c.r[6] = O + 4;
        f.c.r[7] = O + 8;
        f.c.pr = SH2_SENTINEL_PR;
        f.run(t.entry);
        EXPECT_EQ(f.get32(FR + 28), t.kind);
        EXPECT_EQ(gt_hex(f.get32(FR + 32)), gt_hex(t.value));
        for (uint32_t at : {36u, 40u, 44u}) EXPECT_EQ(f.get32(FR + at), 0u) << "+" << at;
        EXPECT_EQ(f.get32(O + 4), 0xEEEEEEEEu);
        EXPECT_EQ(f.get32(O + 8), 0xEEEEEEEEu);
    }
    // The two transfer descriptors cleared, five words each.
    for (auto d :
         {std::pair<uint32_t, uint32_t>{0x0601A798, k0::MEMFILE_XFER}, {0x0601AA08, k0::BIOSFILE_XFER}}) {
        f.fill(d.second, d.second + 20, 0xEE);
        f.c.pr = SH2_SENTINEL_PR;
        f.run(d.first);
        EXPECT_EQ(f.get_bytes(d.second, 20), std::vector<uint8_t>(20, 0)) << gt_hex(d.first);
    }
}

// The sectors on offer are available - taken, capped by the number wanted: 10 - 4 = 6, or 3 when 3
// are wanted. The byte count goes to the address in R6 and is 2048 per sector, less the unused
// tail of the file's last sector when the run goes past the end.
TEST(MemFile, Counts) {
    struct {
        const char *name;
        uint32_t entry, size, count, base, taken, avail, want_n;
        // For the 5000-byte file 1144 bytes are unused, so 2 sectors give 4096 - 1144 = 2952. With
        // nothing taken the kinds differ: kind 1 reports the full 7 * 2048 = 14336, kind 2 reports
        // 14336 - 1144 = 13192. A 4096-byte file has no unused tail, so nothing is subtracted.
        uint32_t n, bytes;
    } cases[] = {{"all of 6, kind 1", 0x0601A7F0, 100000, 49, 0, 4, 10, 0xFFFF, 6, 12288},
                 {"5000 bytes past the end, kind 1", 0x0601A7F0, 5000, 3, 0, 4, 6, 0xFFFF, 2, 2952},
                 {"5000 bytes past the end, kind 2", 0x0601AA30, 5000, 3, 0, 4, 6, 0xFFFF, 2, 2952},
                 {"none taken, kind 1", 0x0601A7F0, 5000, 3, 5, 0, 7, 0xFFFF, 7, 14336},
                 {"none taken, kind 2", 0x0601AA30, 5000, 3, 5, 0, 7, 0xFFFF, 7, 13192},
                 {"4096 bytes never lowered", 0x0601AA30, 4096, 2, 5, 0, 7, 0xFFFF, 7, 14336},
                 {"fewer wanted", 0x0601A7F0, 100000, 49, 0, 0, 10, 3, 3, 6144}};
    for (auto t : cases) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&m_0krnl_module);
        f.put32(FR + 8, t.size);
        access_part(f, t.count, t.base, t.taken, t.avail, 0);
        f.c.r[4] = FR;
        f.c.r[5] = t.want_n;
        f.c.r[6] = 0x06088000u;
        f.run(t.entry);
        EXPECT_EQ(f.c.r[0], t.n);
        EXPECT_EQ(f.get32(0x06088000u), t.bytes);
    }
}

// Each kind has one transfer descriptor shared by its files. Its word +16 is the busy flag: a
// start sets it and returns the descriptor, a second start returns 0, and the finish clears the
// flag and moves the position. A start without its finish therefore blocks later starts of that
// kind.
TEST(MemFile, TransfersStartAndFinish) {
    guest_fixture f(&m_0krnl_module);
    access_part(f, 10, 2, 1, 6, 0);
    f.put32(FR + 32, 0x06090000u);
    f.c.r[4] = FR;
    f.c.r[5] = 2;
    f.run(0x0601A85A);
    EXPECT_EQ(f.c.r[0], k0::MEMFILE_XFER);
    // The source address is the data address plus the position in bytes: base 2 + taken 1 = sector
    // 3, so 3 * 2048 = 6144 bytes in. Two sectors were asked for, which makes the size at +8 4096.
    EXPECT_EQ(f.get32(k0::MEMFILE_XFER), 0x06090000u + 3 * 2048);
    EXPECT_EQ(f.get32(k0::MEMFILE_XFER + 8), 4096u);
    EXPECT_EQ(f.get32(k0::MEMFILE_XFER + 16), 1u);
    f.c.r[4] = FR;
    f.c.pr = SH2_SENTINEL_PR;
    f.run(0x0601A85A);
    EXPECT_EQ(f.c.r[0], 0u) << "busy";
    f.c.r[4] = FR;
    f.c.r[5] = k0::MEMFILE_XFER;
    // A count of -1 tells the finish to use the amount the descriptor recorded at the start, here
    // 2 sectors.
    f.c.r[6] = 0xFFFFFFFFu;
    f.c.pr = SH2_SENTINEL_PR;
    f.run(0x0601A8A6);
    EXPECT_EQ(f.c.r[0], 5u) << "position 3 + 2 sectors";
    EXPECT_EQ(f.get32(k0::MEMFILE_XFER + 16), 0u);

    // A BIOS-file start grants one sector, none when none is wanted (the source service may change
    // R4 to R7); while a transfer is under way it starts nothing.
    std::vector<uint32_t> reads;
    f.put32(k0::BIOS_FILE_SOURCE, 0x06001300u);
    f.put32(k0::BIOS_FILE_READ, 0x06001310u);
    // The source stub overwrites R5 on purpose. The start has to keep its own values across this
    // call, or the read below would receive 0x7777 as its position.
    f.stub(0x06001300u, [](sh2_ctx &x) { x.r[0] = 0x06095000u, x.r[5] = 0x7777; });
    // The read service gets the file number in R4, the position in R5 and in R6 the address of the
    // byte count, which is why the stub reads through R6 and does not record it.
    f.stub(0x06001310u, [&](sh2_ctx &x) { reads = {x.r[4], x.r[5], sh2_bus_rd32(x.r[6])}; });
    struct {
        uint32_t wanted, sectors;
    } starts[] = {{3, 1}, {0, 0}};
    for (auto t : starts) {
        SCOPED_TRACE("wanted " + std::to_string(t.wanted));
        access_part(f, 10, 2, 0, 5, 0);
        f.put32(FR + 32, 9);
        // The start in the previous round left the busy flag set, so the descriptor is cleared
        // here; otherwise the second start would return 0.
        f.fill(k0::BIOSFILE_XFER, k0::BIOSFILE_XFER + 20, 0);
        f.c.r[4] = FR;
        f.c.r[5] = t.wanted;
        f.c.pr = SH2_SENTINEL_PR;
        f.run(0x0601AA8A);
        EXPECT_EQ(f.c.r[0], k0::BIOSFILE_XFER);
        EXPECT_EQ(f.get32(k0::BIOSFILE_XFER), 0x06095000u);
        EXPECT_EQ(f.get32(k0::BIOSFILE_XFER + 4), 1u);
        EXPECT_EQ(f.get32(k0::BIOSFILE_XFER + 8), 2048u * t.sectors);
        EXPECT_EQ(f.get32(k0::BIOSFILE_XFER + 12), t.sectors);
        EXPECT_EQ(f.get32(k0::BIOSFILE_XFER + 16), 1u);
        // With 0 wanted the read service is still called, for 0 bytes, and the descriptor is still
        // marked busy. A caller has to finish such a transfer like any other.
        EXPECT_EQ(reads, (std::vector<uint32_t>{9, 2, 2048 * t.sectors}));
    }
    // The busy flag from the last start is left set on purpose. R0 is preset to 0x5555 so that the
    // 0 must come from the routine and not from an earlier value.
    reads.clear();
    f.c.r[0] = 0x5555;
    f.c.r[4] = FR;
    f.c.pr = SH2_SENTINEL_PR;
    f.run(0x0601AA8A);
    EXPECT_EQ(f.c.r[0], 0u) << "busy";
    EXPECT_TRUE(reads.empty());
    // The finish seeks past the sectors given, or with -1 past the descriptor's.
    struct {
        uint32_t sectors, position;
    } finishes[] = {{0xFFFFFFFFu, 3}, {2, 4}};
    for (auto t : finishes) {
        SCOPED_TRACE("finish with " + std::to_string((int32_t)t.sectors));
        access_part(f, 10, 2, 0, 5, 0);
        f.put32(k0::BIOSFILE_XFER + 12, 1);
        f.put32(k0::BIOSFILE_XFER + 16, 1);
        f.c.r[4] = FR;
        f.c.r[6] = t.sectors;
        f.c.pr = SH2_SENTINEL_PR;
        f.run(0x0601AAF8);
        EXPECT_EQ(f.c.r[0], t.position);
        EXPECT_EQ(f.get32(k0::BIOSFILE_XFER + 16), 0u);
    }
    // Finish with no transfer under way: 0, no seek.
    access_part(f, 10, 2, 0, 5, 0);
    f.put32(k0::BIOSFILE_XFER + 16, 0);
    f.c.r[4] = FR;
    f.c.r[6] = 0xFFFFFFFFu;
    f.c.pr = SH2_SENTINEL_PR;
    f.run(0x0601AAF8);
    EXPECT_EQ(f.c.r[0], 0u);
    // The base stays at 2, which shows that the early return happens before the seek.
    EXPECT_EQ(f.get32(FR + 36), 2u);
}

}  // namespace

// ---- File records ---------------------------------------------------------------------------------

TEST(FileRecord, OpenGeometry) {
    // The attribute byte selects the sector size: 2048 normally, 2352 for 0x40, 2324 for 0x10 and
    // 0 for 0x18. Count and free bytes still use 2048 per sector, so 5000 bytes give 3 and 1144
    // with any of the nonzero sizes. Size 0 also forces the free bytes to 0, and an empty file has
    // 0 sectors.
    struct {
        uint32_t size, attr, count, free_bytes, sector;
    } cases[] = {{2048, 0, 1, 0, 2048},       {2049, 0, 2, 2047, 2048}, {0, 0, 0, 0, 2048},
                 {5000, 0x40, 3, 1144, 2352}, {5000, 0x18, 3, 0, 0},    {5000, 0x10, 3, 1144, 2324}};
    for (auto t : cases) {
        SCOPED_TRACE("size " + std::to_string(t.size) + " attr " + gt_hex(t.attr));
        guest_fixture f(&m_0krnl_module);
        const uint32_t E = 0x06086000u;
        f.put32(E, 0x1234);
        f.put32(E + 4, t.size);
        f.put_bytes(E + 8, {2, 6, 9, (uint8_t)t.attr});
        f.stub(k0::F_0601665C, [](sh2_ctx &x) { x.r[0] = 1; });
        f.c.r[4] = FR;
        f.c.r[5] = E;
        f.c.r[6] = 7;
        f.run(0x06018490);
        EXPECT_EQ(f.c.r[0], 1u);
        EXPECT_EQ(f.get32(FR), 7u);
        EXPECT_EQ(f.get32(FR + 4), 0x1234u);
        EXPECT_EQ(f.get_bytes(FR + 12, 4), (std::vector<uint8_t>{2, 6, 9, (uint8_t)t.attr}));
        EXPECT_EQ(f.get32(FR + 16), t.sector);
        EXPECT_EQ(f.get32(FR + 20), t.count);
        EXPECT_EQ(f.get32(FR + 24), t.free_bytes);
        EXPECT_EQ(f.get32(FR + 92), 0x7FFFFFFFu);
    }
    // A memory file: 2048-byte sectors, FAD 0, file number 0 whatever its attribute.
    guest_fixture f(&m_0krnl_module);
    const uint32_t E = 0x06086000u;
    f.put32(E, 3);
    f.put32(E + 4, 2049);
    // The attribute 0x40 would select 2352 for a disc file, and the third byte is 9 so that the
    // forced file number 0 shows. The free bytes are 2 * 2048 - 2049 = 2047.
    f.put_bytes(E + 8, {1, 1, 9, 0x40});
    f.c.r[4] = FR;
    f.c.r[5] = E;
    f.c.r[6] = 5;
    f.run(0x0601980A);
    EXPECT_EQ(f.get32(FR + 4), 0u);
    EXPECT_EQ(f.get8(FR + 14), 0u);
    EXPECT_EQ(f.get32(FR + 16), 2048u);
    EXPECT_EQ(f.get32(FR + 24), 2047u);
    EXPECT_EQ(f.get32(FR + 28), 1u) << "access kind 1";
}

// The record's bytes +12 and +13 are the unit and the gap. Sector n lies at (n / unit) * (unit +
// gap) + n % unit: with 2 and 6, sector 3 is at 1 * 8 + 1 = 9. MACL must survive the
// multiplication, hence the check of 0x99.
TEST(FileRecord, InterleaveAndReport) {
    guest_fixture f(&m_0krnl_module);
    f.put8(FR + 12, 2);
    f.put8(FR + 13, 6);
    const uint32_t want[5] = {0, 1, 8, 9, 16};
    for (uint32_t n = 0; n < 5; ++n) {
        SCOPED_TRACE("sector " + std::to_string(n));
        f.c.r[4] = FR;
        f.c.r[5] = n;
        f.c.macl = 0x99;
        f.c.pr = SH2_SENTINEL_PR;
        f.run(0x060188D8);
        EXPECT_EQ(f.c.r[0], want[n]);
        EXPECT_EQ(f.c.macl, 0x99u);
    }
    // Geometry with every destination 0 writes nothing.
    f.c.r[4] = FR;
    f.c.r[5] = f.c.r[6] = f.c.r[7] = 0;
    f.c.r[15] = GT_STACK_TOP;
    // The geometry query takes seven destinations, three in registers and four on the stack, and
    // skips those that are 0. The 16 bytes allowed to change below are the four arguments pushed
    // here.
    for (int k = 0; k < 4; ++k) f.push_arg(0);
    f.c.pr = SH2_SENTINEL_PR;
    f.run_raw(0x06018594);
    f.expect_ram_only({{GT_STACK_TOP - 16, GT_STACK_TOP}});
}

// ---- Transfer layer ---------------------------------------------------------------------------

TEST(TransferLayer, MemoryFileIntoADestination) {
    // Both rounds use the same set-up and move the same 3 sectors. With a destination the bytes
    // are copied; without one the sectors are consumed and counted while nothing is written.
    for (bool with_dest : {true, false}) {
        SCOPED_TRACE(with_dest ? "destination" : "no destination");
        guest_fixture f(&m_0krnl_module);
        const uint32_t H = 0x06084000u, TBK = H + 108, DATA = 0x060A0000u, DST = 0x060B0000u,
                       READY = 0x06001400u;
        f.put32(k0::VRN_LIB, WORK);
        // Kernel data: the kind-1 access methods and the CPU-copy row of the transfer-routine table.
        const uint32_t methods[4] = {0, 0x0601A85A, READY, 0x0601A8A6};
        // The kind-1 row starts at 16 in the access table. It holds the start at slot 1, the ready
        // check at slot 2 and the finish at slot 3, so the real memory-file start and finish run
        // around the stubbed check.
        for (uint32_t k = 0; k < 4; ++k) f.put32(k0::ACCESS_METHODS + 16 + 4 * k, methods[k]);
        const uint32_t cpu[3] = {0x06019F54, 0x06019F58, 0x06019FA0};
        // The transfer-routine table has 12 bytes, three routines, per row; offset 36 is row 3.
        for (uint32_t k = 0; k < 3; ++k) f.put32(k0::XFER_ROUTINES + 36 + 4 * k, cpu[k]);
        f.stub(READY, [](sh2_ctx &x) { x.r[0] = 1; });
        // A memory file of 5000 bytes.
        f.put32(H + 40, 1);
        f.put32(H + 12 + 8, 5000);
        f.put32(H + 12 + 20, 3);
        f.put32(H + 12 + 32, DATA);
        for (uint32_t k = 0; k < 6144; ++k) f.put8(DATA + k, (uint8_t)(k * 7 + 1));
        // The fill runs past the 6144 bytes that may be written, so the byte at DST + 6144 exposes
        // a copy that goes too far.
        f.fill(DST, DST + 6200, 0xEE);
        auto call = [&](uint32_t entry, std::initializer_list<uint32_t> args) {
            int r = 4;
            for (uint32_t v : args) f.c.r[r++] = v;
            f.c.r[15] = GT_STACK_TOP;
            f.c.pr = SH2_SENTINEL_PR;
            f.run(entry);
            return f.c.r[0];
        };
        // The order matters: the block is initialised, then given its request of 3 sectors, then
        // its destination, and then started, before the handle is stepped. The steps return 0
        // while the transfer is under way and 6 once it is finished.
        EXPECT_EQ(call(0x06019954, {TBK}), TBK);
        call(0x0601999A, {TBK, 3});
        if (with_dest)
            call(0x0601A1F4, {TBK, DST, 0x10000, 1});
        else
            call(0x0601A1F4, {TBK, 0, 0, 1});
        call(0x060199BA, {TBK});
        const uint32_t want[3] = {0, 0, 6};
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE("step " + std::to_string(k));
            uint32_t state = with_dest ? call(0x06019A5C, {H, 0x06081000u}) : call(0x06019ADE, {H});
            EXPECT_EQ(state, want[k]);
        }
        if (with_dest) {
            // Whole sectors are delivered, 3 * 2048 = 0x1800 bytes, although the file holds only
            // 5000. A destination sized to the file length alone would be overrun by this request.
            EXPECT_EQ(f.get32(TBK + 8), 0x1800u);
            EXPECT_EQ(f.get_bytes(DST, 6144), f.get_bytes(DATA, 6144));
            EXPECT_EQ(f.get8(DST + 6144), 0xEEu);
        } else {
            EXPECT_EQ(f.get32(TBK + 8), 0u);
            EXPECT_EQ(f.get8(DST), 0xEEu);
        }
        EXPECT_EQ(f.get32(TBK + 28), 3u);
        // A finished block takes a new request.
        EXPECT_EQ(call(0x0601999A, {TBK, 2}), 6u);
        EXPECT_EQ(f.get32(TBK + 52), 0u);
    }
}

// With state 0 at +52 of the transfer block no transfer has begun, so a stop goes straight to the
// finished state 6 without calling an access method.
TEST(TransferLayer, StopInStateZero) {
    guest_fixture f(&m_0krnl_module);
    const uint32_t H = 0x06084000u;
    f.put32(k0::VRN_LIB, WORK);
    f.c.r[4] = H;
    f.c.r[5] = 0xFFFFFFFFu;
    f.run(0x060199C6);
    EXPECT_EQ(f.get32(H + 108 + 52), 6u);
    EXPECT_TRUE(f.calls.empty());
}

// ---- Handles ---------------------------------------------------------------------------------------

namespace {

constexpr uint32_t W = 0x06040000u;  // a work area for 24 handles
// Handles follow a 3168-byte header and take 168 bytes each, so handle 5 is at W + 3168 + 840.
// Inside a handle the file record sits at +12 and the transfer block at +108.
uint32_t handle_at(int k) {
    return W + 3168 + 168 * (uint32_t)k;
}

// A work area with a name table of memory files only (attribute 0x04), every file 5000 bytes.
void vrn_setup(guest_fixture &f, uint32_t files) {
    f.put32(k0::VRN_LIB, W);
    // The fields written here are what start-up would have left: the handle limit, then the
    // table's kind 1, capacity, address and file count from +152 on. Entries of this kind take 24
    // bytes, with the size at +4 and the attribute at +11.
    f.put32(W, 24);
    const uint32_t T = 0x06070000u;
    f.put32(W + 152, 1);
    f.put32(W + 156, 100);
    f.put32(W + 160, T);
    f.put32(W + 164, files);
    for (uint32_t i = 0; i < files; ++i) {
        f.put32(T + 24 * i, i);
        f.put32(T + 24 * i + 4, 5000);
        f.put8(T + 24 * i + 11, 0x04);
    }
    // Memory-file methods in the work area's method table: release, seek, position.
    const uint32_t row1[4] = {0, 0x060198E4, 0x060198F6, 0x0601994A};
    // The work area has its own method table from W + 4, again with 16 bytes per kind, so kind 1
    // begins at W + 20. It is separate from k0::ACCESS_METHODS.
    for (uint32_t k = 0; k < 4; ++k) f.put32(W + 4 + 16 + 4 * k, row1[k]);
    f.stub(k0::F_06013436);
}
// Loads the arguments from R4 upward and resets the stack pointer and PR, so that consecutive
// calls on one fixture start alike. It takes register arguments only, at most four.
uint32_t vcall(guest_fixture &f, uint32_t entry, std::initializer_list<uint32_t> args) {
    int r = 4;
    for (uint32_t v : args) f.c.r[r++] = v;
    f.c.r[15] = GT_STACK_TOP;
    f.c.pr = SH2_SENTINEL_PR;
    f.run(entry);
    return f.c.r[0];
}

}  // namespace

TEST(VrnHandle, OpenAllCloseReopen) {
    guest_fixture f(&m_0krnl_module);
    vrn_setup(f, 30);
    for (int k = 0; k < 24; ++k) {
        SCOPED_TRACE("open " + std::to_string(k));
        EXPECT_EQ(vcall(f, 0x060126C0, {(uint32_t)k}), handle_at(k));
    }
    // Id 24 exists in the 30-file table, but the 24 handles are used up, so the open fails with
    // -19. The next call shows the order of the checks: id 30 gives -10 even though no handle is
    // free either.
    EXPECT_EQ(vcall(f, 0x060126C0, {24}), 0u);
    EXPECT_EQ(f.get32(W + 192), (uint32_t)-19);
    EXPECT_EQ(vcall(f, 0x060126C0, {30}), 0u) << "id beyond the file count";
    EXPECT_EQ(f.get32(W + 192), (uint32_t)-10);
    EXPECT_EQ(vcall(f, 0x06012750, {handle_at(5)}), 0u);
    EXPECT_EQ(vcall(f, 0x060126C0, {25}), handle_at(5)) << "the closed handle's record again";
    // Closing handle 0 is accepted, and it records 0 as the last error, replacing any earlier
    // code.
    EXPECT_EQ(vcall(f, 0x06012750, {0}), 0u);
    EXPECT_EQ(f.get32(W + 192), 0u);
}

// A 5000-byte file has 3 sectors, so positions 0 to 3 are valid and 3 is the end itself. The
// seek's last argument chooses the origin: 0 is the start, 1 the current position and 2 the end.
// The errors are -12 for a position outside the file, -13 for an unknown origin and -11 for handle
// 0.
TEST(VrnHandle, SeekPositionEndOfFileAndSizes) {
    guest_fixture f(&m_0krnl_module);
    vrn_setup(f, 2);
    uint32_t h = vcall(f, 0x060126C0, {1});
    ASSERT_EQ(h, handle_at(0));
    EXPECT_EQ(vcall(f, 0x0601276C, {h, 0, 2}), 3u) << "the end is accepted";
    EXPECT_EQ(vcall(f, 0x0601276C, {h, 1, 2}), (uint32_t)-12);
    EXPECT_EQ(vcall(f, 0x0601276C, {h, 0, 7}), (uint32_t)-13);
    EXPECT_EQ(vcall(f, 0x0601276C, {0, 0, 0}), (uint32_t)-11);
    EXPECT_EQ(vcall(f, 0x0601276C, {h, 2, 0}), 2u);
    EXPECT_EQ(vcall(f, 0x06012814, {h}), 2u);
    EXPECT_EQ(vcall(f, 0x06012852, {h}), 0u) << "at the last sector";
    EXPECT_EQ(vcall(f, 0x0601276C, {h, 1, 1}), 3u);
    EXPECT_EQ(vcall(f, 0x06012852, {h}), 1u);
    EXPECT_EQ(vcall(f, 0x0601289A, {h, 2049}), 2u);
    EXPECT_EQ(vcall(f, 0x0601289A, {h, 0}), 0u);
    const uint32_t O = 0x06088000u;
    EXPECT_EQ(vcall(f, 0x060128E4, {h, O, O + 4, O + 8}), 0u);
    EXPECT_EQ(f.get32(O), 2048u);
    EXPECT_EQ(f.get32(O + 4), 3u);
    // The third size is the number of bytes used in the last sector, 5000 - 2 * 2048 = 904. The
    // record itself keeps the complement, 2048 - 904 = 1144 free bytes.
    EXPECT_EQ(f.get32(O + 8), 904u);
    // The attribute is changed in the open record, and the next query follows it, so the sector
    // size is worked out from this byte on each call. With size 0 the byte-to-sector conversion
    // returns 0 and does not divide.
    f.put8(h + 12 + 15, 0x18);
    vcall(f, 0x060128E4, {h, O, 0, 0});
    EXPECT_EQ(f.get32(O), 0u) << "both XA forms: sector size 0";
    EXPECT_EQ(vcall(f, 0x0601289A, {h, 100}), 0u);
}

TEST(VrnHandle, Settings) {
    guest_fixture f(&m_0krnl_module);
    vrn_setup(f, 2);
    uint32_t h = vcall(f, 0x060126C0, {0});
    EXPECT_EQ(vcall(f, 0x06012EEC, {h, 1}), 0u);
    EXPECT_EQ(vcall(f, 0x060139A4, {h}), 1u);
    // The setter returns the limit it replaces, which is the 0x7FFFFFFF stored by the open.
    EXPECT_EQ(vcall(f, 0x06012FA2, {h, 5}), 0x7FFFFFFFu);
    // handle +164 is the transfer block's setting word: stored first, so the word replaced is the value.
    EXPECT_EQ(vcall(f, 0x06012F44, {h, 2}), 2u);
    EXPECT_EQ(f.get32(h + 164), 2u);
    EXPECT_EQ(vcall(f, 0x06012FFE, {h, 4}), 1u);
    f.put32(W + 192, 0x55);
    // The attribute 0x40 makes the mode 0 refused with -17. The marker 0x55 at +192 shows that
    // this code is returned directly, without passing through the error routine.
    f.put8(h + 12 + 15, 0x40);
    EXPECT_EQ(vcall(f, 0x06012EEC, {h, 0}), (uint32_t)-17);
    EXPECT_EQ(f.get32(W + 192), 0x55u) << "-17 is not recorded";
    EXPECT_EQ(vcall(f, 0x06012EEC, {0, 0}), (uint32_t)-11);
}

// ---- Start-up and directory tables ---------------------------------------------------------------

TEST(VrnInit, StartUpRefusals) {
    // Valid start-up needs 1 to 24 handles, an aligned work area, a table kind of 0 or 1, a
    // capacity above 1 and a nonzero table address. A refusal must leave the library pointer
    // alone, so that a library already running keeps its work area; the 0x1234 marker checks this.
    struct {
        const char *name;
        uint32_t max, work, kind, cap, table;
        int32_t want;
    } cases[] = {{"0 handles", 0, W, 1, 10, 0x06070000u, -5},
                 {"25 handles", 25, W, 1, 10, 0x06070000u, -5},
                 {"unaligned work area", 4, W + 2, 1, 10, 0x06070000u, -21},
                 {"table kind 2", 4, W, 2, 10, 0x06070000u, -4},
                 {"capacity 1", 4, W, 1, 1, 0x06070000u, -4},
                 {"table address 0", 4, W, 1, 10, 0, -4}};
    for (auto t : cases) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&m_0krnl_module);
        f.put32(k0::VRN_LIB, 0x1234);
        f.put32(0x06080300u, t.kind);
        f.put32(0x06080304u, t.cap);
        f.put32(0x06080308u, t.table);
        EXPECT_EQ((int32_t)vcall(f, 0x06012430, {t.max, t.work, 0x06080300u}), t.want);
        EXPECT_EQ(f.get32(k0::VRN_LIB), 0x1234u) << "the library pointer is not written";
    }
}

TEST(VrnInit, RootEntryFromTheVolumeDescriptor) {
    // The limit lies between 15 and 16 because an ISO 9660 volume reserves its first 16 sectors
    // for the system area, so a root directory cannot start there. The FAD is the extent + 150:
    // extent 16 gives 166. It is written for the refused extent 15 too, so callers must look at
    // the result first.
    for (auto t : {std::pair<uint32_t, int32_t>{15, -3}, {16, 0}}) {
        SCOPED_TRACE("extent " + std::to_string(t.first));
        guest_fixture f(&m_0krnl_module);
        f.put32(k0::VRN_LIB, W);
        f.put32(W + 196, 1);
        f.stub(k0::F_06013534, [t](sh2_ctx &x) {
            for (int k = 0; k < 4; ++k) {  // big-endian words at unaligned offsets
                // In the volume descriptor the root directory record begins at 156. The big-endian
                // copy of its extent is at 162 and that of its size at 170.
                sh2_bus_wr8(x.r[4] + 162 + k, t.first >> (24 - 8 * k));
                sh2_bus_wr8(x.r[4] + 170 + k, 4096u >> (24 - 8 * k));
            }
            x.r[0] = 0;
        });
        const uint32_t E = 0x06081000u;
        EXPECT_EQ((int32_t)vcall(f, 0x0601360A, {E}), t.second);
        EXPECT_EQ(f.get32(E), t.first + 150);
        if (t.second == 0) {
            EXPECT_EQ(f.get32(E + 4), 4096u);
            // The word at +8 packs four bytes, so 0x80 means that the attribute at +11 marks a
            // directory while unit, gap and file number are 0.
            EXPECT_EQ(f.get32(E + 8), 0x80u);
        }
    }
    guest_fixture f(&m_0krnl_module);
    f.put32(k0::VRN_LIB, W);
    EXPECT_EQ((int32_t)vcall(f, 0x0601360A, {0x06081000u}), -2) << "the CD layer is not set up";
}

TEST(VrnInit, TablesAndTranslations) {
    guest_fixture f(&m_0krnl_module);
    f.put32(k0::VRN_LIB, W);
    const uint32_t T = 0x06070000u, INFO = 0x06080300u;
    // An id table of three entries, the last marked.
    for (uint32_t i = 0; i < 3; ++i) {
        // Entries of an id table take 12 bytes, without a name. The nonzero byte at +11 marks the
        // last entry and ends the count, so the table has 3 files although its capacity is given
        // as 10.
        f.put32(T + 12 * i, 1000 + 10 * i);
        f.put8(T + 12 * i + 11, i == 2 ? 1 : 0);
    }
    f.put8(T + 12 + 8, 2);  // entry 1: unit 2, gap 1
    f.put8(T + 12 + 9, 1);
    f.put32(INFO, 0);
    f.put32(INFO + 4, 10);
    f.put32(INFO + 8, T);
    EXPECT_EQ(vcall(f, 0x060125BC, {INFO}), 0u);
    EXPECT_EQ(f.get32(W + 164), 3u) << "the file count";
    EXPECT_EQ(vcall(f, 0x0601386A, {0, 5}), 1005u) << "unit 0 adds the offset";
    EXPECT_EQ(vcall(f, 0x0601386A, {1, 5}), 1016u) << "unit 2, gap 1: FAD + 6";
    EXPECT_EQ(vcall(f, 0x06012610, {0x06080400u}), (uint32_t)-8) << "an id table has no names";
    // Valid ids run from 0 to 2, so an id equal to the file count is already out of range.
    EXPECT_EQ(vcall(f, 0x060130DC, {3, 0x06081000u}), (uint32_t)-10);
    EXPECT_EQ(vcall(f, 0x060125BC, {0}), (uint32_t)-7) << "clearing while a table is current";
}

// ---- CD read method -----------------------------------------------------------------------------

TEST(CdRead, DriveClassAndStatus) {
    // One routine sorts the drive status into a class, and a second turns the class into a status
    // code and a go-ahead flag. Classes 0 to 2 allow reading with code 1; classes 3 to 6 stop it
    // with codes 5, 6, 8 and 9.
    struct {
        uint32_t status, flags, cls, code, go;
    } cases[] = {{0x01, 0x07C1, 0, 1, 1}, {0x02, 0x07C1, 0, 1, 1}, {0x03, 0x07C1, 1, 1, 1},
                 {0x05, 0, 1, 1, 1},      {0x08, 0, 1, 1, 1},      {0x00, 0, 2, 1, 1},
                 {0x04, 0, 2, 1, 1},      {0x06, 0, 3, 5, 0},      {0x07, 0, 4, 6, 0},
                 {0x09, 0, 5, 8, 0},      {0x0F, 0, 5, 8, 0},      {0x0A, 0, 6, 9, 0},
                 {0x01, 0x20, 3, 5, 0}};
    // The last row has the playing status 0x01 but flag 0x20, and it gets class 3 as status 0x06
    // does: the flag overrides the status byte. The 0x07C1 of the first rows does not contain that
    // bit.
    for (auto t : cases) {
        SCOPED_TRACE("status " + gt_hex(t.status) + " flags " + gt_hex(t.flags));
        guest_fixture f(&m_0krnl_module);
        f.stub(k0::F_060172DC, [t](sh2_ctx &x) {
            sh2_bus_wr8(x.r[4], t.status);
            sh2_bus_wr32(x.r[4] + 8, 0x1234);
            x.r[0] = t.flags;
        });
        f.stub(k0::F_060176C6, [](sh2_ctx &x) { x.r[0] = 5; });
        const uint32_t O = 0x06081000u;
        EXPECT_EQ(vcall(f, 0x06018922, {O, O + 4}), t.cls);
        EXPECT_EQ(f.get32(O), 0x1234u);
        EXPECT_EQ(f.get16(O + 4), t.flags);
        EXPECT_EQ(vcall(f, 0x06018A32, {O + 16, t.cls, O + 8}), t.go);
        EXPECT_EQ(f.get32(O + 8), t.code);
    }
    guest_fixture f(&m_0krnl_module);
    // Class 0 also depends on the number of free sectors. With 5 free it gave code 1 above; with 0
    // it gives code 3 and no go-ahead.
    f.stub(k0::F_060176C6, [](sh2_ctx &x) { x.r[0] = 0; });
    EXPECT_EQ(vcall(f, 0x06018A32, {0x06081010u, 0, 0x06081008u}), 0u) << "class 0 without free sectors";
    EXPECT_EQ(f.get32(0x06081008u), 3u);
}

TEST(CdRead, MemoryFileSteps) {
    guest_fixture f(&m_0krnl_module);
    f.put32(FR + 84, 5);
    f.put32(FR + 88, 0);
    f.put32(FR + 92, 2);
    // With 5 sectors requested and at most 2 per step, the done count goes 0, 2, 4, 5. The third
    // step completes the request and returns 4, and a further step finds nothing left and returns
    // 4 again.
    const uint32_t want[4] = {1, 1, 4, 4};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE("step " + std::to_string(k));
        EXPECT_EQ(vcall(f, 0x06019890, {FR}), want[k]);
    }
    EXPECT_EQ(f.get32(FR + 88), 5u);
    EXPECT_EQ(f.get32(FR + 28 + 16), 2u) << "made available grows only past what is available and not taken";
    f.put32(FR + 84, 0);
    f.put32(FR + 88, 0);
    EXPECT_EQ(vcall(f, 0x06019890, {FR}), 4u) << "a request of 0 sectors";
}

TEST(CdRead, SeekTranslatesTheLayersCodes) {
    struct {
        uint32_t seek;
        // The CD layer's -13 becomes -23 and its -9 becomes -20, while -4, which has no
        // translation of its own in this table, comes back as -1. Success stays 0.
        int32_t want;
    } cases[] = {{0, 0}, {(uint32_t)-13, -23}, {(uint32_t)-9, -20}, {(uint32_t)-4, -1}};
    for (auto t : cases) {
        SCOPED_TRACE("seek " + std::to_string((int32_t)t.seek));
        guest_fixture f(&m_0krnl_module);
        f.stub(k0::F_060172DC, [](sh2_ctx &x) {
            sh2_bus_wr8(x.r[4], 0x01);  // class 0
            x.r[0] = 0;
        });
        f.stub(k0::F_06016B3E, [](sh2_ctx &x) { x.r[0] = 1; });
        f.stub(k0::F_06016B82);
        std::vector<uint32_t> targets;
        f.stub(k0::F_06016AF0, [&targets, t](sh2_ctx &x) {
            // The seek target is read through R5 at +4. It must be the record's FAD plus the
            // sector, 1000 + 7 = 1007, and the one-element comparison below also shows that the
            // layer is asked once, even when it fails.
            targets.push_back(sh2_bus_rd32(x.r[5] + 4));
            x.r[0] = t.seek;
        });
        f.put32(FR + 4, 1000);
        EXPECT_EQ((int32_t)vcall(f, 0x0601883C, {FR, 7}), t.want);
        EXPECT_EQ(targets, std::vector<uint32_t>{1007});
    }
}
