// The replaced BIOS: table words after install, the services, and the tamo handshake.
#include <string>

#include "fixture.h"
#include "sh2_asm.h"

namespace {

// Exercises the replaced BIOS by the guest's own route: set-up installs the host hooks and writes
// the table into guest memory, then call() reads a service address from a table word and enters it
// with R4 and R5 as arguments. A word holds either the shared stub at 0x06000800, a service's own
// slot, or 0. The tests compare R0, the host-side handlers, mask and slave entry, the guest word
// that mirrors the mask, and the exact lines printed on stderr.
class Bios : public Machine {
protected:
    void SetUp() override {
        Machine::SetUp();
        hle_hooks_install();
        hle_bios_write_guest();
    }
    // Calls the service whose address a BIOS table word holds, as the guest does.
    uint32_t call(uint32_t word, uint32_t r4 = 0, uint32_t r5 = 0) {
        master.r[4] = r4;
        master.r[5] = r5;
        // A marker value in R0 tells a service that leaves the register alone from one that
        // returns a result, even a result of 0.
        master.r[0] = 0xDEADBEEF;
        hle_guest_call(&master, sh2_hi_rd32(word));
        return master.r[0];
    }
};

TEST_F(Bios, TableAfterInstall) {
    struct Word {
        uint32_t addr, want;
    } named[] = {
        {0x06000300, 0x0600080C}, {0x06000304, 0x06000810}, {0x06000310, 0x06000814},
        {0x06000314, 0x06000818}, {0x06000340, 0x06000824}, {0x06000344, 0x06000820},
        {0x06000248, 0},          {0x0600026C, 0x06000830}, {0x06000358, 0x06000834},
        {0x06000324, 0},
    };
    for (uint32_t a = 0x06000200; a <= 0x060003FC; a += 4) {
        uint32_t want = 0x06000800;
        for (const Word &w : named)
            if (w.addr == a) want = w.want;
        // These seven words, 0x3C4 to 0x3DC, share one slot, so a call through any of them ends in
        // the same host function.
        if (a >= 0x060003C4 && a <= 0x060003DC) want = 0x0600082C;
        EXPECT_EQ(sh2_hi_rd32(a), want) << std::hex << a;
    }
    // 0x000B0009 is the SH-2 pair rts, nop: a slot executed as plain guest code would simply
    // return to its caller.
    for (uint32_t a = 0x06000800; a < 0x06000900; a += 4)
        EXPECT_EQ(sh2_hi_rd32(a), 0x000B0009u) << std::hex << a;
    for (uint32_t a : {0x06000800u, 0x0600080Cu, 0x06000810u, 0x06000814u, 0x06000818u, 0x06000820u,
                       0x06000824u, 0x0600082Cu, 0x06000830u})
        EXPECT_NE(sh2_slot_fn(a), nullptr) << std::hex << a;
}

TEST_F(Bios, DefaultStubReturnsWithR0Kept) {
    EXPECT_EQ(call(0x06000208, 1, 2), 0xDEADBEEFu);
    EXPECT_EQ(master.pr, 0x06050000u);
}

TEST_F(Bios, OrixHandlers) {
    call(0x06000300, 0x40, 0x06041000);
    EXPECT_EQ(call(0x06000304, 0x40), 0x06041000u);
    EXPECT_EQ(call(0x06000304, 0x41), 0x06000800u) << "none stored";
    // Storing the stub's own address clears the entry: the host sees 0, while the guest still
    // reads back 0x06000800, the same answer as for a vector without a handler.
    call(0x06000300, 0x40, 0x06000800);
    EXPECT_EQ(hle_orix_handler(0x40), 0u) << "the default stub is stored as no handler";
    EXPECT_EQ(call(0x06000304, 0x40), 0x06000800u);
    call(0x06000300, 0x4F, 0x06041100);
    EXPECT_EQ(call(0x06000304, 0x4F), 0x06041100u);
    testing::internal::CaptureStderr();
    // 0x4F above is the last vector accepted; 0x50 is refused with a report and nothing is stored.
    EXPECT_EQ(call(0x06000300, 0x50, 0x06041200), 0xDEADBEEFu) << "R0 unchanged";
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "[hle] BIOS: SetOrixInterrupt(50) outside 0x40..0x4F\n");
    EXPECT_EQ(call(0x06000304, 0x50), 0x06000800u);
}

TEST_F(Bios, Sh2VectorsStayOnTheHost) {
    EXPECT_EQ(call(0x06000314, 0x80), 0u) << "never set";
    call(0x06000310, 0x180, 0x06042000);  // the low 8 bits choose the vector
    EXPECT_EQ(call(0x06000314, 0x80), 0x06042000u);
    EXPECT_EQ(sh2_hi_rd32(0x06000200), 0x06000800u) << "the BIOS word at 0x06000000 + 4 * 0x80 is untouched";
    call(0x06000310, 0x94, k0::F_0600A594);
    // Vector 0x94 has a second effect beyond being stored: its handler also becomes the slave
    // CPU's entry.
    EXPECT_EQ(hle_slave_entry, k0::F_0600A594);
    EXPECT_EQ(call(0x06000314, 0x94), k0::F_0600A594);
}

TEST_F(Bios, MaskServicesMirrorTheMask) {
    call(0x06000340, 0xBFFF);
    EXPECT_EQ(hle_orix_mask, 0xBFFFu);
    EXPECT_EQ(sh2_hi_rd32(0x06000348), 0xBFFFu);
    EXPECT_EQ(master.r[0], 0xDEADBEEFu);
    // Builds on the mask set above: 0xBFFF AND 0xFFFC is 0xBFFC, and since bit 8 is already set
    // there, OR 0x0100 leaves 0xBFFC.
    call(0x06000344, 0xFFFC, 0x0100);  // (mask AND R4) OR R5
    EXPECT_EQ(hle_orix_mask, 0xBFFCu | 0x0100u);
    EXPECT_EQ(sh2_hi_rd32(0x06000348), 0xBFFCu | 0x0100u);
}

TEST_F(Bios, FileVectorsAndReturnToSystemMenuOnlyReport) {
    testing::internal::CaptureStderr();
    // Entered from guest code: PR is the caller's return address.
    master.pr = 0x06012345;
    // A nonzero R0 proves that the service itself writes the 0 expected below. The slot function
    // is called directly so that PR, which the report prints and the return uses, is the test's
    // own value.
    master.r[0] = 7;
    sh2_fn f = sh2_slot_fn(sh2_hi_rd32(0x060003D0));
    ASSERT_NE(f, nullptr);
    f(&master);
    EXPECT_EQ(master.r[0], 0u);
    EXPECT_EQ(master.next, 0x06012345u);
    master.pr = 0x06054321;
    sh2_fn g = sh2_slot_fn(sh2_hi_rd32(0x0600026C));
    ASSERT_NE(g, nullptr);
    g(&master);
    EXPECT_EQ(master.next, 0x06054321u);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(
        err,
        "[hle] BIOS: file-access vector 0x3C4..0x3DC called (pr=06012345); 0x06000248 should keep VRN away\n"
        "[hle] BIOS: the game asked to return to the system menu (from pr=06054321); ignored\n");
}

TEST_F(Bios, TraceLinesWithTheSwitch) {
    setenv("BV_TRACE_HLE", "1", 1);
    // Installing again after each change of the environment makes the switch take effect here and
    // keeps later tests untraced. Capture starts afterwards, so only the two calls' lines are
    // compared.
    hle_bios_install_overrides();
    testing::internal::CaptureStderr();
    call(0x06000300, 0x41, 0x06041000);
    call(0x06000310, 0x94, 0x0600A594);
    std::string err = testing::internal::GetCapturedStderr();
    unsetenv("BV_TRACE_HLE");
    hle_bios_install_overrides();
    EXPECT_EQ(err, "[hle] SetOrixInterrupt(41, 06041000)\n[hle] SetSh2Interrupt(94, 0600A594)\n");
}

TEST_F(Bios, TamoHandshakeLoopEnds) {
    // Write 1 to the status flag, the command code, then wait for bit 0 to clear (bounded).
    ASSERT_TRUE(sh2_load_asm(R"(
        mov.l sf, r1
        mov.l cmd, r2
        mov #1, r0
        mov.b r0, @r1
        mov r4, r0
        mov.b r0, @r2
        mov.l bound, r3
1:      mov.b @r1, r0
        tst #1, r0
        bt 2f
        dt r3
        bf 1b
2:      rts
        mov r3, r0
        .align 2
sf:     .long 0x20100063
cmd:    .long 0x2010001F
bound:  .long 1000
    )",
                             0x06010000));
    // The routine returns its remaining count from R3. The flag reads 0 at once although 1 was
    // just written, so the loop exits before the first dt and R0 is still 1000; a flag that stayed
    // set would count down to 0.
    for (uint32_t code : {0x1Au, 0x10u, 0x19u, 0x06u}) {
        master.r[4] = code;
        hle_guest_call(&master, 0x06010000);
        EXPECT_EQ(master.r[0], 1000u) << "code " << code;
        EXPECT_EQ(sh2_bus_rd8(0x2010005F), code);
    }
}

}  // namespace
