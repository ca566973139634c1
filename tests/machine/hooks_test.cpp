// The frame end, the DMA kick, and the order of override installation.
#include <string>
#include <vector>

#include "fixture.h"
#include "sh2_asm.h"

namespace {

// Shared call log of the spies below. It is a global, so the Hooks fixture clears it before each
// test.
std::vector<std::string> events;
// These two are copied while the handler runs, because the mask is back at its old value by the
// time the frame end returns.
uint8_t flags_seen_in_handler;
uint32_t mask_seen_in_handler;

// Destroys R8 to R15 and PR, which a well-behaved routine would keep. The frame end can therefore
// pass the tests only if it saves and restores them itself.
void clobber(sh2_ctx *c) {
    for (int r = 8; r < 16; ++r) c->r[r] = 0xBAD00000u + r;
    c->pr = 0xBAD000FFu;
}

// The return address has to be copied to next before clobber runs, since clobber overwrites PR.
#define LOGGER(name, text)                                                                                   \
    void name(sh2_ctx *c) {                                                                                  \
        events.push_back(text);                                                                              \
        c->next = c->pr;                                                                                     \
        clobber(c);                                                                                          \
    }
LOGGER(g1, "06006094")
LOGGER(g2, "0600AC20")
LOGGER(g3, "06005B74")
LOGGER(g4, "06005F76")
LOGGER(vb_out, "vblank-out")
LOGGER(default_stub_spy, "default stub")
void vb_in(sh2_ctx *c) {
    events.push_back("vblank-in");
    flags_seen_in_handler = (uint8_t)sh2_hi_rd8(k0::FRAME_FLAGS);
    mask_seen_in_handler = c->i;
    c->next = c->pr;
    clobber(c);
}
void audio_spy(void) {
    events.push_back("audio");
}
void host_spy(void) {
    events.push_back("host");
}

// Puts spies in place of the four guest routines, the two VBlank handlers and both host callbacks,
// while the frame end itself stays real.
class Hooks : public Machine {
protected:
    void SetUp() override {
        Machine::SetUp();
        events.clear();
        // The native services are installed before the spies, so that this call cannot replace an
        // override registered below.
        hle_hooks_install();
        hle_bios_write_guest();
        sh2_override(0x06006094, g1);
        sh2_override(0x0600AC20, g2);
        sh2_override(0x06005B74, g3);
        sh2_override(0x06005F76, g4);
        sh2_override(0x06041000, vb_in);
        sh2_override(0x06041100, vb_out);
        // The table is indexed by vector minus 0x40: slot 0 is VBlank-in and slot 1 is VBlank-out.
        hle_orix_handlers[0] = 0x06041000;
        hle_orix_handlers[1] = 0x06041100;
        hle_frame_hooks = {audio_spy, host_spy};
    }
};

TEST_F(Hooks, FrameEndOrderAndRegistersKept) {
    // Each register gets its own value, so a restore that mixes up two registers is noticed as
    // well as one that is left out.
    for (int r = 0; r < 16; ++r) master.r[r] = 0x1000u + r;
    master.pr = 0x06012346;
    master.i = 3;
    master.gbr = 0x06070000;
    sh2_hi_wr8(k0::FRAME_FLAGS, 0x80);
    // Snapshot taken after the setup, for comparison once the spies have overwritten the live
    // context.
    sh2_ctx before = master;
    k_frame_end(&master);
    const std::vector<std::string> want = {"06006094",  "0600AC20", "06005B74", "06005F76",
                                           "vblank-in", "audio",    "host",     "vblank-out"};
    // Comparing the whole list checks order, missing calls and extra calls together. The host
    // callbacks have to fall between the two VBlank handlers.
    EXPECT_EQ(events, want);
    EXPECT_EQ(flags_seen_in_handler, 0x82) << "bit 1 set before the VBlank-in handler";
    // The handler must run with the interrupt mask raised to 15, and the caller's mask of 3 must
    // be back on return.
    EXPECT_EQ(mask_seen_in_handler, 15u);
    // R0 to R7 are left out: callers cannot count on them after the call.
    for (int r = 8; r < 16; ++r) EXPECT_EQ(master.r[r], before.r[r]) << "R" << r;
    EXPECT_EQ(master.pr, before.pr);
    EXPECT_EQ(master.i, 3u);
    EXPECT_EQ(master.gbr, before.gbr);
    // The frame end returns as guest code does, by continuing at the caller's PR.
    EXPECT_EQ(master.next, 0x06012346u);
    EXPECT_EQ(hle_frame_count, 1u);
}

TEST_F(Hooks, DefaultHandlerVectorIsSkippedAndNullCallbacksAreNoOps) {
    // The default handler gets a spy of its own, so delivering it by mistake would add an event
    // and fail the comparison.
    sh2_override(HLE_BIOS_DEFAULT, default_stub_spy);
    hle_orix_handlers[1] = HLE_BIOS_DEFAULT;
    // Handlers of other vectors (tamo 0x47, DMA end 0x49..0x4B) are never delivered.
    sh2_override(0x06041200, vb_out);
    for (int v : {0x42, 0x47, 0x49, 0x4A, 0x4B}) hle_orix_handlers[v - 0x40] = 0x06041200;
    // A zero slot stands for no handler. Together with the default vector in slot 1, this leaves
    // just the four guest routines to be logged.
    hle_orix_handlers[0] = 0;
    hle_frame_hooks = {};
    k_frame_end(&master);
    const std::vector<std::string> want = {"06006094", "0600AC20", "06005B74", "06005F76"};
    EXPECT_EQ(events, want);
}

TEST_F(Hooks, FrameEndCalledFromGuestCode) {
    // A guest loop calls the frame end through its kernel address, then reads its own registers.
    ASSERT_TRUE(sh2_load_asm(R"(
        sts.l pr, @-r15
        mov #8, r8
        mov #9, r9
        mov #10, r10
        mov #11, r11
        mov #12, r12
        mov #13, r13
        mov #14, r14
        mov.l fe, r1
        jsr @r1
        nop
        mov.l fe, r1
        jsr @r1
        nop
        mov r8, r0
        add r9, r0
        add r10, r0
        add r11, r0
        add r12, r0
        add r13, r0
        add r14, r0
        lds.l @r15+, pr
        rts
        nop
        .align 2
fe:     .long 0x060043DC
    )",
                             0x06010000));
    // The routine pushes PR on this stack and pops it after two frame ends. The spies overwrite
    // R15, so the pop works only if the frame end restored it.
    master.r[15] = 0x06004000;
    hle_guest_call(&master, 0x06010000);
    // R8 to R14 hold 8 to 14, and their sum of 77 shows that they survived both calls. R1 is
    // reloaded before the second call because it is not preserved.
    EXPECT_EQ(master.r[0], 8u + 9 + 10 + 11 + 12 + 13 + 14);
    EXPECT_EQ(master.r[15], 0x06004000u);
    EXPECT_EQ(hle_frame_count, 2u);
    // Two frames with eight events each.
    EXPECT_EQ(events.size(), 16u);
}

TEST_F(Hooks, OverridesWinOverTheResidentTable) {
    // The first two entries claim addresses that already have native overrides and the third does
    // not. The table ends with a null entry, and the list of tables with a null pointer.
    static const sh2_func_entry table[] = {
        {k0::F_060043DC, 0, g1}, {k0::F_060095D8, 0, g2}, {0x06004000, 0, g3}, {0, 0, nullptr}};
    static const sh2_func_entry *const tables[] = {table, nullptr};
    sh2_install_tables(tables);
    EXPECT_EQ(sh2_slot_fn(k0::F_060043DC), (sh2_fn)k_frame_end);
    EXPECT_EQ(sh2_slot_fn(k0::F_060095D8), (sh2_fn)k_dma_kick);
    // This address does not appear in the table, and its override has to survive the installation
    // as well.
    EXPECT_EQ(sh2_slot_fn(k0::F_06005B54), (sh2_fn)k_slave_enqueue);
    EXPECT_EQ(sh2_slot_fn(0x06004000), (sh2_fn)g3);
}

// --- DMA kick -------------------------------------------------------------------------------------------

void put_entry(uint32_t at, uint32_t count, uint32_t dst, uint32_t src) {
    // An entry is 12 bytes: count, destination, source. That is the layout the orix indirect test
    // uses.
    sh2_hi_wr32(at, count);
    sh2_hi_wr32(at + 4, dst);
    sh2_hi_wr32(at + 8, src);
}

// Starts with both lists empty, each pointer being equal to its table address. The source byte at
// 0x06070000 + n is 0x40 + n, so copied data shows its origin.
class DmaKick : public Machine {
protected:
    void SetUp() override {
        Machine::SetUp();
        for (int i = 0; i < 64; ++i) sh2_wramh[0x70000 + i] = (uint8_t)(0x40 + i);  // sources at 0x06070000
        sh2_hi_wr32(HLE_DMA_LIST_A.ptr, HLE_DMA_LIST_A.table);
        sh2_hi_wr32(HLE_DMA_LIST_B.ptr, HLE_DMA_LIST_B.table);
        // Arbitrary values, so that the checks in kick prove these two words are rewritten and
        // were not right beforehand.
        sh2_hi_wr32(0x06046BBC, 0x0604D123);
        sh2_hi_wr32(0x06046BC4, 0x0604B456);
    }
    // Runs the kick and checks what must hold after it whatever the lists contained: control
    // returns to PR, and the four words hold the start and the end of each list's area again.
    void kick() {
        master.pr = 0x06012000;
        k_dma_kick(&master);
        EXPECT_EQ(master.next, 0x06012000u);
        EXPECT_EQ(sh2_hi_rd32(0x06046BB8), 0x0604C000u);
        EXPECT_EQ(sh2_hi_rd32(0x06046BBC), 0x0604D800u);
        EXPECT_EQ(sh2_hi_rd32(0x06046BC0), 0x06048000u);
        EXPECT_EQ(sh2_hi_rd32(0x06046BC4), 0x0604B000u);
    }
};

TEST_F(DmaKick, EmptyListsMoveNothing) {
    put_entry(HLE_DMA_LIST_A.table, 4, 0x25C00000, 0x06070000);  // stale entry below an empty pointer
    kick();
    EXPECT_EQ(sh2_be32(bv_zfx1_vram), 0u);
    // This is the source word of the stale entry. Setting bit 31 here would turn leftovers into a
    // valid one-entry table.
    EXPECT_EQ(sh2_hi_rd32(HLE_DMA_LIST_A.table + 8), 0x06070000u) << "no end mark on an empty list";
}

TEST_F(DmaKick, MidAreaListsRunAThenB) {
    put_entry(0x0604C000, 4, 0x25C00000, 0x06070000);
    put_entry(0x0604C00C, 2, 0x25C00010, 0x06070004);
    // The pointer is the address after the last entry: two entries of 12 bytes end at 0x0604C018.
    // The end mark therefore goes 4 bytes below it, at 0x0604C014.
    sh2_hi_wr32(HLE_DMA_LIST_A.ptr, 0x0604C018);
    put_entry(0x06048000, 4, 0x25C00000, 0x06070008);  // B overwrites A's first copy
    put_entry(0x0604800C, 4, 0x25E00000, 0x0607000C);
    put_entry(0x06048018, 4, 0x25E00010, 0x06070010);  // beyond B's pointer: stale
    sh2_hi_wr32(HLE_DMA_LIST_B.ptr, 0x06048018);
    kick();
    EXPECT_EQ(sh2_be32(bv_zfx1_vram), 0x48494A4Bu) << "list B after list A";
    EXPECT_EQ(sh2_be32(bv_zfx1_vram + 0x10), 0x44450000u);
    EXPECT_EQ(sh2_be32(bv_zfx2_vram), 0x4C4D4E4Fu);
    // B's third entry lies at its pointer and beyond the marked one, so it must not be copied.
    EXPECT_EQ(sh2_be32(bv_zfx2_vram + 0x10), 0u);
    EXPECT_EQ(sh2_hi_rd32(0x0604C014), 0x86070004u) << "end mark on A's last source";
    EXPECT_EQ(sh2_hi_rd32(0x06048014), 0x8607000Cu);
}

TEST_F(DmaKick, ListPastItsAreaIsCutAtTheEnd) {
    // List A holds 512 entries exactly; the pointer ran 12 bytes past, over a 513th entry.
    for (uint32_t i = 0; i < 512; ++i) put_entry(0x0604C000 + 12 * i, 0, 0x25C00000, 0x06070000);
    // Replaces the last of the 512 entries: 0x0604C000 + 12 * 511 = 0x0604D7F4. It has to run,
    // while the next one at 0x0604D800 lies outside the area.
    put_entry(0x0604D7F4, 4, 0x25C00100, 0x06070020);
    put_entry(0x0604D800, 4, 0x25C00200, 0x06070024);
    sh2_hi_wr32(HLE_DMA_LIST_A.ptr, 0x0604D80C);
    // List B ran 24 bytes past its end.
    put_entry(0x0604AFF4, 4, 0x25C00300, 0x06070028);
    put_entry(0x0604B000, 4, 0x25C00400, 0x0607002C);
    sh2_hi_wr32(HLE_DMA_LIST_B.ptr, 0x0604B018);
    kick();
    // The mark goes on the last entry inside the area, not on the one just below the overrun
    // pointer.
    EXPECT_EQ(sh2_hi_rd32(0x0604D7FC), 0x86070020u) << "the area's last word marked";
    EXPECT_EQ(sh2_be32(bv_zfx1_vram + 0x100), 0x60616263u);
    EXPECT_EQ(sh2_be32(bv_zfx1_vram + 0x200), 0u) << "the entry past the end is not performed";
    EXPECT_EQ(sh2_be32(bv_zfx1_vram + 0x300), 0x68696A6Bu);
    EXPECT_EQ(sh2_be32(bv_zfx1_vram + 0x400), 0u);
    EXPECT_EQ(sh2_hi_rd32(0x0604B008), 0x0607002Cu) << "nothing marked past the area";
}

}  // namespace
