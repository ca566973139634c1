// The director's closing scenes 13 to 17: each scene's phases by their edge cases (the music fade, the
// settled actors, the gathering, scene 14's streamed file, palettes and arrivals, the ramps, the flood
// and the area exit byte), and their script passes. The script step answers from a table per slot; GAME.BIN's
// and the kernel's services are stubbed.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st093/module.h"
#include "guest/st093/st093.h"
#include "harness/guest_fixture.h"

namespace {

// Steps the director through its closing scenes one frame at a time. A row puts scene, phase and
// countdown into a fresh rig, runs the hook once and compares the next phase, the countdown and
// the effects. The director's record at D is the shared state: the phase at offset 11, one state
// byte per slot from offset 12, and the countdown at 52. Stubs answer for settled actors,
// messages, file reads and scripts, so a row can hold a phase back or let it pass. A second test
// checks which slots get a script step, and in what order.
constexpr uint32_t D = 0x060C4000u, A8 = 0x060C1000u, FX = 0x060C1400u;
constexpr uint32_t C1_SLOT = 3;
constexpr uint32_t HOOK = 0x060994E4u;
constexpr uint32_t MARK_DA = 0x0601D7DAu, MARK_E5 = 0x0601D7E5u, REG_110 = 0x06028918u;
constexpr uint32_t EDGE_R = game::CAMERA + cam::EDGE_R;
constexpr uint32_t HANDLE = 0x0601F00Du, NAME = 0x060C1800u;

// The defaults let a phase go on: actors settled, no message showing, the file read done. A row
// changes one of these to make the scene wait. The stubs hold the rig's address, so it has to stay
// where it was built.
struct closing_rig {
    guest_fixture f{&st093_module};
    // An answer of 0xFFFFFFFF means the slot is empty, which is how the rows tell that slot 8 has
    // left. Other values, such as 17 for slot 8 in scene 16, keep it busy.
    std::map<uint32_t, uint32_t> results;  // the script step's answer by slot (1 when not listed)
    std::vector<uint32_t> order, slots;
    uint32_t busy = 0, queue_head = 0, read_done = 1;
    closing_rig(uint8_t scene, uint8_t phase) {
        f.fill(D, D + 160, 0);
        f.put8(D + 10, 5);
        f.put8(D + 11, phase);
        f.put8(k0::STORY_EVENT, scene);
        f.put8(k0::STORY_END, 0);
        f.put8(k0::DIFFICULTY, 0);
        f.put8(MARK_DA, 0);
        f.put8(MARK_E5, 0);
        f.put32(EDGE_R, 0x00800000u);
        f.put32(0x06092B10u, NAME);
        // The middle word has its top bit set on purpose: it must reach the registration call
        // sign-extended, as 0xFFFFFFFE.
        f.put16(0x06094438u, 0x0051), f.put16(0x0609443Cu, 0xFFFE), f.put16(0x06094440u, 0x0053);
        f.put32(0x060955D0u, 0x002CD100u), f.put32(0x060955E0u, 0x002CD200u);
        // A pattern other than 0 shows which bytes of the spawn block the scene writes and which
        // it leaves alone.
        f.fill(game::SPAWN, game::SPAWN + 12, 0x77);
        f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
        f.fill(A8, A8 + 440, 0);
        f.fill(FX, FX + 16, 0);
        f.put32(game::DISPLAY_EFFECT_PTR, FX);
        // Four bytes per slot, so offset 32 is the pointer of slot 8. The X of this actor is what
        // the gathering rows expect at D + 56.
        f.put32(k0::STORY_ACTORS + 32, A8);
        f.put32(A8 + act::X, 0x00340000u);
        // The fixed slots become 3 to 7, which is where the middle of the script pass order comes
        // from.
        for (uint32_t k = 0; k < 5; ++k) f.put32(game::FIXED_SLOTS + 4 * k, C1_SLOT + k);
        for (uint32_t a : {game::F_06064B84, game::F_06063760, game::F_06063796, game::F_060635E0,
                           game::F_06062452, k0::F_060086D4, k0::F_060089BA, k0::F_06008714, k0::F_06009262,
                           k0::F_06009362, game::F_06060CFE, game::F_06063B00, game::F_060620D0})
            f.stub(a, [this, a](sh2_ctx &) { order.push_back(a); });
        f.stub(game::F_060624B0, [this](sh2_ctx &c) {
            order.push_back(game::F_060624B0);
            c.r[0] = busy;
        });
        // Not entered in the log, nor are the file poll and the script step, so a row that merely
        // waits can expect an empty log.
        f.stub(game::F_06064C34, [this](sh2_ctx &c) { c.r[0] = queue_head; });
        f.stub(k0::F_0600920C, [this](sh2_ctx &c) {
            order.push_back(k0::F_0600920C);
            c.r[0] = HANDLE;
        });
        f.stub(k0::F_060092C2, [this](sh2_ctx &c) { c.r[0] = read_done; });
        // Each spawn widens the view: the next one must read the edge anew.
        f.stub(game::F_060620F6, [this](sh2_ctx &) {
            order.push_back(game::F_060620F6);
            f.put32(EDGE_R, f.get32(EDGE_R) + 0x00100000u);
        });
        f.stub(st093::F_0609C0A6, [this](sh2_ctx &c) {
            slots.push_back(c.r[4]);
            auto it = results.find(c.r[4]);
            c.r[0] = it == results.end() ? 1u : it->second;
        });
    }
    void run() {
        f.c.r[4] = D;
        f.run(HOOK);
    }
    // Picks out the calls to one address, in call order, with the registers they were made with.
    std::vector<call_rec> calls(uint32_t a) const {
        std::vector<call_rec> v;
        for (const call_rec &k : f.calls)
            if (k.addr == a) v.push_back(k);
        return v;
    }
};

// The countdown is the value before the frame, next_countdown the one after. The hooks are plain
// function pointers, so the lambdas in the table cannot capture anything and reach all state
// through the rig.
struct closing_case {
    const char *name;
    uint8_t scene, phase;
    int32_t countdown;
    void (*prep)(closing_rig &);
    uint8_t next;
    int32_t next_countdown;
    void (*check)(closing_rig &);
};

// Serves as an empty preparation and as an empty check; the phase and the countdown are still
// compared.
void none(closing_rig &) {}

// Rows come in scene order and mostly pair a phase that waits with the same phase let through. A
// held phase must also keep its countdown: in scene 13, slot 8 still present leaves 5 at 5, while
// slot 8 gone lets a count of 1 run out and bring message 27.
const closing_case ROWS[] = {
    {"13: no fade left, the scan tried at once", 13, 0, 0, [](closing_rig &r) { r.busy = 1; }, 0, 0,
     [](closing_rig &r) { EXPECT_EQ(r.order, std::vector<uint32_t>{game::F_060624B0}); }},
    {"13: the fade's last frame, the scan and the gathering", 13, 0, 1, none, 1, 0,
     [](closing_rig &r) {
         // All of this happens in one frame: the volume goes to 0, the music stops, the actors are
         // scanned and the new track starts.
         EXPECT_EQ(r.order,
                   (std::vector<uint32_t>{k0::F_060086D4, k0::F_060089BA, game::F_060624B0, k0::F_06008714}));
         EXPECT_EQ(r.calls(k0::F_060086D4)[0].r[4], 0u);
         EXPECT_EQ(r.calls(k0::F_06008714)[0].r[4], 6u);
         // The camera's limits are opened wide, so that it is free to move to the gathering place.
         EXPECT_EQ(r.f.get32(game::CAMERA + cam::LIMIT_L), 0u);
         EXPECT_EQ(gt_hex(r.f.get32(game::CAMERA + cam::LIMIT_R)), "70000000");
         EXPECT_EQ(gt_hex(r.f.get32(D + 56)), "00340000");
         // The state byte of a slot lies at 12 plus its number, so slot 8 is D + 20 in the rows
         // below.
         for (uint32_t s : {2u, 1u, C1_SLOT, 0u}) EXPECT_EQ(r.f.get8(D + 12 + s), 4u) << s;
     }},
    {"13: the fade still running", 13, 0, 40, none, 0, 39,
     [](closing_rig &r) {
         // While the fade runs the actors are not scanned, although the stub would report them
         // settled.
         EXPECT_EQ(r.order, std::vector<uint32_t>{k0::F_060086D4});
         // The fade sends a coarse level, not the frame count: 2 with 39 frames left.
         EXPECT_EQ(r.calls(k0::F_060086D4)[0].r[4], 2u);
     }},
    {"13: message 26 once settled", 13, 1, 0, none, 2, 0,
     [](closing_rig &r) { EXPECT_EQ(r.calls(game::F_06064B84)[0].r[4], 26u); }},
    {"13: slot 8 sent off", 13, 2, 0, none, 3, 128, [](closing_rig &r) { EXPECT_EQ(r.f.get8(D + 20), 41u); }},
    {"13: slot 8 still there, no count", 13, 3, 5, none, 3, 5, none},
    {"13: message 27 128 frames after slot 8 left", 13, 3, 1,
     [](closing_rig &r) { r.results[8] = 0xFFFFFFFFu; }, 4, 0,
     [](closing_rig &r) { EXPECT_EQ(r.calls(game::F_06064B84)[0].r[4], 27u); }},
    {"13: the first ramp", 13, 4, 0, none, 5, 0,
     [](closing_rig &r) {
         EXPECT_EQ(r.f.get16(REG_110), 0x0063u);
         auto t = r.calls(game::F_06063760);
         ASSERT_EQ(t.size(), 1u);
         EXPECT_EQ(t[0].r[6], 130u);
         auto ramp = r.calls(game::F_06063796);
         ASSERT_EQ(ramp.size(), 1u);
         // The first ramp lasts 60 and the second 15. The second waits until the word at offset 12
         // of the display effect is 0, which the row before it tests with a 3.
         EXPECT_EQ(ramp[0].r[5], 60u);
         EXPECT_EQ(gt_hex(ramp[0].r[6]), "0601DE34");
         EXPECT_EQ(gt_hex(ramp[0].r[7]), "0601DE3A");
         EXPECT_EQ(gt_hex(r.calls(game::F_06062452)[0].r[4]), "00030000");
     }},
    {"13: the ramp still running", 13, 5, 0, [](closing_rig &r) { r.f.put16(FX + 12, 3); }, 5, 0,
     [](closing_rig &r) { EXPECT_TRUE(r.order.empty()); }},
    {"13: the second ramp", 13, 5, 0, none, 6, 0,
     [](closing_rig &r) { EXPECT_EQ(r.calls(game::F_06063796)[0].r[5], 15u); }},
    {"13: the flood at difficulty 0", 13, 6, 0, none, 7, 0,
     [](closing_rig &r) {
         EXPECT_EQ(r.f.get16(k0::COLOURS), 0x5210u);
         // First and last entry of the 2048 colours are read, so a loop that ends one short is
         // caught.
         EXPECT_EQ(r.f.get16(k0::COLOURS + 2 * 2047), 0x5210u);
         // The base colours keep the 0x1234 written by the test, so the flood touches only the
         // working table.
         EXPECT_EQ(r.f.get16(k0::COLOURS_BASE), 0x1234u);
         EXPECT_EQ(r.f.get8(MARK_DA), 0u);
         // The floods of scenes 13 and 17 end with 0xFE, where scenes 14, 15 and 16 end with 0xFF.
         EXPECT_EQ(r.f.get8(k0::STORY_END), 0xFEu);
         for (uint32_t s : {2u, 1u, C1_SLOT}) EXPECT_EQ(r.f.get8(D + 12 + s), 7u) << s;
     }},
    {"13: the flood at difficulty 2", 13, 6, 0, [](closing_rig &r) { r.f.put8(k0::DIFFICULTY, 2); }, 7, 0,
     [](closing_rig &r) { EXPECT_EQ(r.f.get8(MARK_DA), 1u); }},
    {"14: the fade's last frame, the scan and the gathering without a track", 14, 0, 1, none, 1, 0,
     [](closing_rig &r) {
         // Same frame as in scene 13, except that no track is started; the music comes later, with
         // the arrival.
         EXPECT_EQ(r.order, (std::vector<uint32_t>{k0::F_060086D4, k0::F_060089BA, game::F_060624B0}));
         EXPECT_EQ(gt_hex(r.f.get32(D + 56)), "00340000");
         for (uint32_t s : {2u, 1u, C1_SLOT, 0u}) EXPECT_EQ(r.f.get8(D + 12 + s), 4u) << s;
     }},
    {"14: the actors not settled", 14, 1, 0, [](closing_rig &r) { r.busy = 1; }, 1, 0,
     [](closing_rig &r) { EXPECT_EQ(r.order, std::vector<uint32_t>{game::F_060624B0}); }},
    {"14: slot 8 sent off, the file read without waiting", 14, 1, 0, none, 2, 0,
     [](closing_rig &r) {
         EXPECT_EQ(r.f.get8(D + 20), 41u);
         // The load address is remembered along with the handle, as the following phase needs both
         // to finish the job.
         EXPECT_EQ(gt_hex(r.f.get32(D + 208)), "002CD000");
         EXPECT_EQ(gt_hex(r.calls(k0::F_0600920C)[0].r[4]), gt_hex(NAME));
         EXPECT_EQ(gt_hex(r.f.get32(D + 176)), gt_hex(HANDLE));
         auto rd = r.calls(k0::F_06009262);
         // The read is only started here. The phase moves on in the same frame, and the next one
         // asks on each frame whether the data has come.
         ASSERT_EQ(rd.size(), 1u);
         EXPECT_EQ(gt_hex(rd[0].r[4]), gt_hex(HANDLE));
         EXPECT_EQ(gt_hex(rd[0].r[5]), "002CD000");
         EXPECT_EQ(rd[0].r[6], 0u);
     }},
    {"14: the read not done", 14, 2, 0, [](closing_rig &r) { r.read_done = 0; }, 2, 0,
     [](closing_rig &r) { EXPECT_TRUE(r.order.empty()); }},
    {"14: the arrival", 14, 2, 0,
     [](closing_rig &r) {
         // A row starts from a fresh rig, so the handle and the address that phase 1 would have
         // stored are set by hand.
         r.f.put32(D + 176, HANDLE);
         r.f.put32(D + 208, 0x002CD000u);
     },
     3, 0,
     [](closing_rig &r) {
         EXPECT_EQ(gt_hex(r.calls(k0::F_06009362)[0].r[4]), gt_hex(HANDLE));
         EXPECT_EQ(r.calls(k0::F_06008714)[0].r[4], 9u);
         EXPECT_EQ(r.calls(k0::F_06008714)[0].r[5], 15u);
         auto reg = r.calls(game::F_06060CFE);
         ASSERT_EQ(reg.size(), 1u);
         EXPECT_EQ(gt_hex(reg[0].r[4]), "002CD000");
         EXPECT_EQ(reg[0].r[5], 0x51u);
         EXPECT_EQ(gt_hex(reg[0].r[6]), "FFFFFFFE");
         EXPECT_EQ(reg[0].r[7], 0x53u);
         auto pal = r.calls(game::F_06063B00);
         // The two palettes take 15 colours each and begin 16 apart, at 1632 and 1648.
         ASSERT_EQ(pal.size(), 2u);
         EXPECT_EQ(gt_hex(pal[0].r[4]), "002CD100");
         EXPECT_EQ(pal[0].r[5], 1632u);
         EXPECT_EQ(gt_hex(pal[1].r[4]), "002CD200");
         EXPECT_EQ(pal[1].r[5], 1648u);
         EXPECT_EQ(pal[0].r[6], 15u);
         EXPECT_EQ(pal[1].r[6], 15u);
         auto kind = r.calls(game::F_060620D0);
         ASSERT_EQ(kind.size(), 1u);
         EXPECT_EQ((std::vector<uint32_t>{kind[0].r[4], kind[0].r[5], kind[0].r[6], kind[0].r[7]}),
                   (std::vector<uint32_t>{19, 608, 624, 0}));
         EXPECT_EQ(r.f.get8(game::SPAWN + 1), 0u);
         EXPECT_EQ(r.f.get8(game::SPAWN + 6), 20u);
         EXPECT_EQ(r.f.get16(game::SPAWN + 8), 0u);
         // Byte 5 still has the fill value, so the scene leaves it to whatever was there.
         EXPECT_EQ(r.f.get8(game::SPAWN + 5), 0x77u);
         auto sp = r.calls(game::F_060620F6);
         ASSERT_EQ(sp.size(), 3u);
         // The three are created from the highest slot down, the same order in which the script
         // pass steps them.
         const uint32_t slot[] = {12, 11, 10};
         for (uint32_t k = 0; k < 3; ++k) {
             EXPECT_EQ(sp[k].r[4], 19u);
             EXPECT_EQ(sp[k].r[5], slot[k]);
             // The place is the right edge plus 0x01800000, with the edge read again each time.
             // The stub widens it by 0x00100000 per spawn, so the three appear at 0x02000000,
             // 0x02100000 and 0x02200000. An edge read once would put them on one spot.
             EXPECT_EQ(sp[k].r[6], 0x01800000u + 0x00800000u + 0x00100000u * k) << k;
             EXPECT_EQ(sp[k].r[7], 0u);
             EXPECT_EQ(r.f.get8(D + 12 + slot[k]), 3u);
         }
     }},
    {"14: slot 8 still there", 14, 3, 5, none, 3, 5,
     [](closing_rig &r) { EXPECT_EQ(r.f.get8(D + 22), 0u); }},
    {"14: slot 8 gone, the three walk in", 14, 3, 5, [](closing_rig &r) { r.results[8] = 0xFFFFFFFFu; }, 4,
     32, [](closing_rig &r) {
         for (uint32_t s : {10u, 11u, 12u}) EXPECT_EQ(r.f.get8(D + 12 + s), 4u) << s;
     }},
    {"14: slot 11 not done, no count", 14, 4, 5, [](closing_rig &r) { r.results[11] = 4; }, 4, 5, none},
    {"14: message 30", 14, 4, 1, none, 5, 0,
     [](closing_rig &r) { EXPECT_EQ(r.calls(game::F_06064B84)[0].r[4], 30u); }},
    {"14: a message showing", 14, 5, 7, [](closing_rig &r) { r.queue_head = 0x10005; }, 5, 7, none},
    {"14: the three delays", 14, 5, 7, none, 6, 128,
     [](closing_rig &r) {
         EXPECT_EQ((std::vector<uint32_t>{r.f.get32(D + 120), r.f.get32(D + 124), r.f.get32(D + 128)}),
                   (std::vector<uint32_t>{16, 32, 1}));
         for (uint32_t s : {10u, 11u, 12u}) EXPECT_EQ(r.f.get8(D + 12 + s), 42u) << s;
     }},
    {"14: still counting", 14, 6, 2, none, 6, 1, [](closing_rig &r) { EXPECT_EQ(r.f.get8(k0::STORY_END), 0u); }},
    {"14: the end at difficulty 0", 14, 6, 1, none, 7, 0,
     [](closing_rig &r) {
         // At difficulty 0 only the end byte is set; the next row shows that both marks need a
         // higher difficulty.
         EXPECT_EQ(r.f.get8(k0::STORY_END), 0xFFu);
         EXPECT_EQ(r.f.get8(MARK_DA), 0u);
         EXPECT_EQ(r.f.get8(MARK_E5), 0u);
     }},
    {"14: the end at difficulty 1", 14, 6, 1, [](closing_rig &r) { r.f.put8(k0::DIFFICULTY, 1); }, 7, 0,
     [](closing_rig &r) {
         EXPECT_EQ(r.f.get8(MARK_DA), 1u);
         EXPECT_EQ(r.f.get8(MARK_E5), 1u);
     }},
    {"15: the camera not there yet", 15, 1, 0, [](closing_rig &r) { r.f.put32(D + 56, 0x10000); }, 1, 0,
     [](closing_rig &r) { EXPECT_TRUE(r.calls(game::F_06064B84).empty()); }},
    {"15: message 33", 15, 1, 0, none, 2, 0,
     [](closing_rig &r) { EXPECT_EQ(r.calls(game::F_06064B84)[0].r[4], 33u); }},
    {"15: a message showing", 15, 2, 0, [](closing_rig &r) { r.queue_head = 0x10005; }, 2, 0, none},
    {"15: slot 8 sent off", 15, 2, 0, none, 3, 64, [](closing_rig &r) { EXPECT_EQ(r.f.get8(D + 20), 41u); }},
    {"15: the end", 15, 3, 1,
     [](closing_rig &r) {
         // Slot 8 must be gone for the count to reach its end, and difficulty 1 is there for the
         // mark.
         r.results[8] = 0xFFFFFFFFu;
         r.f.put8(k0::DIFFICULTY, 1);
     },
     4, 0,
     [](closing_rig &r) {
         EXPECT_EQ(r.f.get8(k0::STORY_END), 0xFFu);
         EXPECT_EQ(r.f.get8(MARK_DA), 1u);
     }},
    {"16: slot 8's bursts", 16, 0, 0, none, 1, 96,
     [](closing_rig &r) {
         EXPECT_EQ(r.f.get8(D + 20), 16u);
         // The go signal is still 0 while slot 8 begins; the following phase raises it to 1 when
         // its countdown runs out.
         EXPECT_EQ(r.f.get32(D + 112), 0u);
     }},
    {"16: the go signal", 16, 1, 1, none, 2, 64, [](closing_rig &r) { EXPECT_EQ(r.f.get32(D + 112), 1u); }},
    {"16: slot 8 busy, no count", 16, 2, 1, [](closing_rig &r) { r.results[8] = 17; }, 2, 1, none},
    {"16: the end", 16, 2, 1, none, 3, 0, [](closing_rig &r) { EXPECT_EQ(r.f.get8(k0::STORY_END), 0xFFu); }},
    {"17: the go signal", 17, 1, 1, none, 2, 112, [](closing_rig &r) { EXPECT_EQ(r.f.get32(D + 112), 1u); }},
    {"17: slot 8 empty, no fade", 17, 2, 50, [](closing_rig &r) { r.results[8] = 0xFFFFFFFFu; }, 2, 50,
     [](closing_rig &r) { EXPECT_TRUE(r.order.empty()); }},
    {"17: the fade's last level, the pause, message 39", 17, 2, 1, none, 3, 64,
     [](closing_rig &r) {
         // The last fade level, the stop and the message share one frame, and the countdown is
         // then loaded with 64 for the next phase. With slot 8 empty the fade does not advance,
         // and its count stays at 50.
         EXPECT_EQ(r.order, (std::vector<uint32_t>{k0::F_060086D4, k0::F_060089BA, game::F_06064B84}));
         EXPECT_EQ(r.calls(game::F_06064B84)[0].r[4], 39u);
         EXPECT_EQ(r.calls(k0::F_060086D4)[0].r[4], 0u);
     }},
    {"17: a message showing, no count", 17, 3, 5, [](closing_rig &r) { r.queue_head = 7; }, 3, 5, none},
    {"17: the flood", 17, 5, 0, none, 6, 0,
     [](closing_rig &r) {
         EXPECT_EQ(r.f.get16(k0::COLOURS + 2 * 1000), 0x5210u);
         EXPECT_EQ(r.f.get8(k0::STORY_END), 0xFEu);
         for (uint32_t s : {2u, 1u}) EXPECT_EQ(r.f.get8(D + 12 + s), 7u) << s;
         // In contrast to scene 13, the flood here leaves slot 3 in its old state.
         EXPECT_EQ(r.f.get8(D + 12 + C1_SLOT), 0u);
     }},
};

TEST(St093Closings, Phases) {
    for (const closing_case &k : ROWS) {
        SCOPED_TRACE(k.name);
        closing_rig r(k.scene, k.phase);
        // The countdown and the base colour go in before the preparation, so a row's own settings
        // win.
        r.f.put32(D + 52, (uint32_t)k.countdown);
        r.f.put16(k0::COLOURS_BASE, 0x1234);
        k.prep(r);
        r.run();
        EXPECT_EQ(r.f.get8(D + 11), k.next);
        EXPECT_EQ((int32_t)r.f.get32(D + 52), k.next_countdown);
        k.check(r);
    }
}

// Phase 9 has no step of its own in these scenes, which leaves the script pass alone: the log must
// stay empty. Slots 1 and 2 are not in the pass, even though the scenes set their states. Scene 14
// adds 12, 11 and 10 after the common seven.
TEST(St093Closings, ScriptPasses) {
    const struct {
        uint8_t scene;
        std::vector<uint32_t> slots;
    } rows[] = {
        {13, {0, 3, 4, 5, 6, 7, 8}}, {14, {0, 3, 4, 5, 6, 7, 8, 12, 11, 10}},
        {15, {0, 3, 4, 5, 6, 7, 8}}, {16, {0, 3, 4, 5, 6, 7, 8}},
        {17, {0, 3, 4, 5, 6, 7, 8}},
    };
    for (const auto &k : rows) {
        SCOPED_TRACE((int)k.scene);
        closing_rig r(k.scene, 9);
        r.run();
        EXPECT_EQ(r.slots, k.slots);
        EXPECT_TRUE(r.order.empty());
    }
}

}  // namespace
