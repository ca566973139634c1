// Character C's entries that ST021.BIN's fighter kind D does not name: each runs its routine from that
// point with the registers and frame the guest has there.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st152/module.h"
#include "st152_rig.h"

namespace {

// Base of the actor record the cases run on. The rig clears 440 bytes from here, so the record
// ends at 0x060C11B8, short of the projectile record at 0x060C1400, and the two can be checked
// apart.
constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t B = 0x060C1400u;      // a projectile
constexpr uint32_t RESET = 0x06066000u;  // a stand-in for the routine the plane change calls through R3

// Holds the machine for one case: it stubs the routines the entries commonly reach, clears the
// actor, and builds the stack an entry expects. A case adds its own stubs and registers on top,
// runs from its address, and then reads back the call log, the registers and the memory. A rig is
// used for a single run, because the log and the memory keep whatever the run left.
struct entry_rig {
    guest_fixture f{&st152_module};
    // A second check that a case's set step can fill in, for a value that only exists once set has
    // run. The depth-pair case uses it to reach what its stub captured; the other cases leave it
    // empty.
    std::function<void(entry_rig &)> check;
    entry_rig() {
        st152_runtime(f);
        for (uint32_t a : {game::F_0606C5F0, game::F_0606C612, game::F_0606AA00, game::F_0606AAF4,
                           game::F_0606AA84, RESET})
            f.stub(a);
        f.stub_ret(k0::F_060094F4, 3);
        f.stub_ret(k0::F_06009478, 0);
        f.fill(A, A + 440, 0);
    }
    // The frame of `regs` (push order) holding marked words and PR the sentinel, then `locals` words.
    void frame(std::initializer_list<uint32_t> regs, int locals = 0) {
        // The mark is 0xA0000000 plus the register number, so R14's slot holds 0xA000000E. A check
        // that finds this value in R14 after the run shows that the routine popped each word into
        // its own register. The first register listed lies highest on the stack and is popped
        // last.
        for (uint32_t r : regs) f.push_arg(0xA0000000u + r);
        // PR goes below the registers and above the locals, the order in which the epilogues
        // entered here take them off. The sentinel is the address run_raw hands back once the
        // routine has returned.
        f.push_arg(SH2_SENTINEL_PR);
        // The locals are pushed last, so R15 is left pointing at the lowest one. Cases that need a
        // value there write through R15 after calling this.
        for (int i = 0; i < locals; ++i) f.push_arg(0);
    }
    // Gives the addresses of the logged calls in the order they were made. Comparing the whole
    // list therefore checks order, repeats and the absence of extra calls at once.
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (auto &c : f.calls) v.push_back(c.addr);
        return v;
    }
};

// One entry point with its starting state and its expected result. The calls field is the complete
// expected log, so an empty list states that no stubbed routine is reached. The check may be null
// when the calls alone tell the outcome.
struct row {
    const char *name;
    uint32_t addr;
    std::function<void(entry_rig &)> set;
    std::vector<uint32_t> calls;
    std::function<void(entry_rig &)> check;
};

// Each row enters a routine part way through, so its set step has to supply what the skipped
// instructions would have left: saved registers on the stack, the actor or request pointers in
// their registers, and sometimes T or a local.
TEST(St152CharCEntries, FromTheirPoints) {
    // The state shared by the short setters: R14 and PR are saved, and both R14 and R4 point at
    // the actor. Rows that call it do so first and then overwrite single registers or fields.
    auto setter = [](entry_rig &g) {
        g.frame({14});
        g.f.c.r[14] = A, g.f.c.r[4] = A;
    };
    const row rows[] = {
        {"0609B94C: the dash past its reset",
         0x0609B94C,
         setter,
         {game::F_0606C612},
         [](entry_rig &g) {
             EXPECT_EQ(g.f.get8(A + act::ACTION), 23u);
             EXPECT_EQ(g.f.get8(A + act::MOTION), 26u);
             EXPECT_EQ(g.f.get32(A + act::VX), 0x00600000u);
             EXPECT_EQ(g.f.c.r[14], 0xA000000Eu);
         }},
        {"0609B9A4: the plane change calls R3, then the target",
         0x0609B9A4,
         [&](entry_rig &g) {
             setter(g);
             // The entry takes its call target from R3 instead of loading it, so this address has
             // to turn up as the first logged call.
             g.f.c.r[3] = RESET;
         },
         {RESET, game::F_0606C612},
         [](entry_rig &g) {
             EXPECT_EQ(g.f.get8(A + act::ACTION), 50u);
             EXPECT_EQ(g.f.get32(A + act::MOTION_WORD), 0x00600000u);
         }},
        {"0609BA12: R5 at the actor + R0",
         0x0609BA12,
         [&](entry_rig &g) {
             setter(g);
             // R0 is used as an offset and R5 as the value, so the word stored at the actor plus
             // act::MOTION_WORD must be 0x00C00000, with no call made on the way.
             g.f.c.r[0] = act::MOTION_WORD, g.f.c.r[5] = 0x00C00000u;
         },
         {},
         [](entry_rig &g) {
             EXPECT_EQ(g.f.get32(A + act::MOTION_WORD), 0x00C00000u);
             EXPECT_EQ(g.f.c.r[14], 0xA000000Eu);
         }},
        {"0609BB5A: the variant-0 tail",
         0x0609BB5A,
         [&](entry_rig &g) {
             setter(g);
             // The action number arrives in R3 here, and the check expects the same 217 in the
             // actor's action byte.
             g.f.c.r[3] = 217;
             // AX and CROUCH start nonzero because the expected result is 0 in both; on the
             // cleared record a missing store would go unnoticed.
             g.f.put32(A + act::AX, 5);
             g.f.put8(A + act::CROUCH, 1);
         },
         {},
         [](entry_rig &g) {
             EXPECT_EQ(g.f.get8(A + act::ACTION), 217u);
             EXPECT_EQ(g.f.get8(A + act::MOTION), 33u);
             EXPECT_EQ(g.f.get8(A + act::CROUCH), 0u);
             EXPECT_EQ(g.f.get32(A + act::AX), 0u);
         }},
        {"0609BDB4: T set ends mode 27 standing",
         0x0609BDB4,
         [](entry_rig &g) {
             g.frame({14, 13, 12, 11, 10, 9, 8}, 2);
             // The entry begins at a conditional branch, so T decides the path: set leads to the
             // stubbed F_0606AA00 with the actor in R4, clear goes on to the frame timer tests.
             g.f.c.r[13] = A, g.f.c.t = 1;
         },
         {game::F_0606AA00},
         [](entry_rig &g) { EXPECT_EQ(g.f.calls.at(0).r[4], A); }},
        {"0609BDB4: T clear between the bursts returns",
         0x0609BDB4,
         [](entry_rig &g) {
             g.frame({14, 13, 12, 11, 10, 9, 8}, 2);
             g.f.c.r[13] = A, g.f.c.t = 0;
             // With a timer of 5 neither burst is due, so nothing may be called and R15 must be
             // back at the top of the stack. That means all ten words, seven registers, PR and two
             // locals, were released.
             g.f.put16(A + act::FRAME_TIMER, 5);
         },
         {},
         [](entry_rig &g) { EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP); }},
        {"0609CE74: a later tick returns",
         0x0609CE74,
         [](entry_rig &g) {
             g.frame({14, 13});
             g.f.c.r[13] = A;
             // The timer alone separates this row from the next one: 1 returns with no call, while
             // the 0 left by the cleared record makes the two requests.
             g.f.put16(A + act::FRAME_TIMER, 1);
         },
         {},
         nullptr},
        {"0609CE74: the first tick asks for the object",
         0x0609CE74,
         [](entry_rig &g) {
             g.frame({14, 13});
             g.f.c.r[13] = A;
         },
         {k0::F_060094F4, k0::F_06009478},
         nullptr},
        {"0609D088: facing 1 with 0x80 turns crouched to 0",
         0x0609D088,
         [](entry_rig &g) {
             // Only R14 is on the stack here, with no PR below it, so frame() would leave one word
             // too many for this entry's pops.
             g.f.push_arg(0xA000000Eu);  // the caller's R14
             g.f.c.r[4] = A, g.f.c.r[5] = 0x80, g.f.c.r[6] = 1, g.f.c.r[7] = 0, g.f.c.r[14] = 20;
             g.f.put8(A + act::FACING, 1);
             g.f.put8(A + act::CROUCH, 1);
         },
         {game::F_0606AAF4},
         [](entry_rig &g) { EXPECT_EQ(g.f.get8(A + act::FACING), 0u); }},
        {"0609D088: no turn, then the stand-up",
         0x0609D088,
         [](entry_rig &g) {
             g.f.push_arg(0xA000000Eu);  // the caller's R14
             // Same state as the row before except for R5. With facing 1, 0x80 turns the actor to
             // 0 through F_0606AAF4, while 0x40 agrees with the facing, keeps it at 1 and goes to
             // F_0606AA84.
             g.f.c.r[4] = A, g.f.c.r[5] = 0x40, g.f.c.r[6] = 1, g.f.c.r[7] = 0, g.f.c.r[14] = 20;
             g.f.put8(A + act::FACING, 1);
             g.f.put8(A + act::CROUCH, 1);
         },
         {game::F_0606AA84},
         [](entry_rig &g) { EXPECT_EQ(g.f.get8(A + act::FACING), 1u); }},
        {"0609BB8A: variant 1 past its reset: the clear, then its fields",
         0x0609BB8A,
         [&](entry_rig &g) {
             setter(g);
             // AX starts at 7 so that the expected 1, the variant number, can only come from the
             // entry's own store.
             g.f.put32(A + act::AX, 7);
         },
         {game::F_0606C612},
         [](entry_rig &g) {
             EXPECT_EQ(g.f.get8(A + act::ACTION), 217u);
             EXPECT_EQ(g.f.get8(A + act::MOTION), 33u);
             EXPECT_EQ(g.f.get32(A + act::AX), 1u);
             EXPECT_EQ(g.f.c.r[14], 0xA000000Eu);
         }},
        {"0609BBE6: variant 2 past its clear: the fields alone",
         0x0609BBE6,
         [&](entry_rig &g) {
             setter(g);
             // This point lies after the call to F_0606C612, which is why the row expects an empty
             // log where variant 1, entered before its clear, expects that call.
             g.f.put8(A + act::CROUCH, 1);
         },
         {},
         [](entry_rig &g) {
             EXPECT_EQ(g.f.get8(A + act::ACTION), 217u);
             EXPECT_EQ(g.f.get8(A + act::MOTION), 33u);
             EXPECT_EQ(g.f.get8(A + act::CROUCH), 0u);
             EXPECT_EQ(g.f.get32(A + act::AX), 2u);
         }},
        {"0609BC2C: R10 to R14 popped, then the jump to R2",
         0x0609BC2C,
         [](entry_rig &g) {
             // Pushed from R14 down to R10 because the pops run the other way. There is no PR
             // slot: the entry restores five registers and then jumps, so the routine in R2
             // returns straight to the caller.
             for (uint32_t r : {14, 13, 12, 11, 10}) g.f.push_arg(0xA0000000u + r);
             g.f.c.r[2] = game::F_0606AA00, g.f.c.r[4] = A;
         },
         {game::F_0606AA00},
         [](entry_rig &g) {
             EXPECT_EQ(g.f.c.r[10], 0xA000000Au);
             EXPECT_EQ(g.f.c.r[14], 0xA000000Eu);
             EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
         }},
        {"0609C24C: R11 to R14 popped, then the follow-up in mode 30",
         0x0609C24C,
         [](entry_rig &g) {
             for (uint32_t r : {14, 13, 12, 11}) g.f.push_arg(0xA0000000u + r);
             g.f.c.r[4] = A;
             // VX is seeded and expected back unchanged, which shows that the follow-up sets its
             // action and mode without touching the speed.
             g.f.put32(A + act::VX, 0x00030000u);
         },
         {game::F_0606C5F0},
         [](entry_rig &g) {
             EXPECT_EQ(g.f.get8(A + act::ACTION), 160u);
             EXPECT_EQ(g.f.get8(A + act::MOTION), 30u);
             EXPECT_EQ(g.f.get32(A + act::VX), 0x00030000u);
             EXPECT_EQ(g.f.c.r[11], 0xA000000Bu);
             EXPECT_EQ(g.f.c.r[14], 0xA000000Eu);
         }},
        {"0609BD24: mode 26's last object takes its depth from R3, then sound 51",
         0x0609BD24,
         [](entry_rig &g) {
             g.f.stub(game::F_06077FFC);
             g.f.stub(k0::F_060082B4);
             g.frame({14, 13, 12, 11, 10, 9, 8}, 2);
             // The actor's own depth is 0x00600000 while R3 holds 0x00C00000. The request's +12
             // must equal the second, which proves that the depth comes from the register and is
             // not loaded again from the actor.
             g.f.put32(A + act::DEPTH, 0x00600000u);
             g.f.c.r[13] = A, g.f.c.r[14] = game::SPAWN_REQUEST, g.f.c.r[12] = 0, g.f.c.r[9] = 1;
             g.f.c.r[3] = 0x00C00000u, g.f.c.r[0] = act::SCALE, g.f.c.r[2] = 0;
         },
         {game::F_06077FFC, k0::F_060082B4},
         [](entry_rig &g) {
             EXPECT_EQ(g.f.get32(game::SPAWN_REQUEST + 12), 0x00C00000u);
             EXPECT_EQ(g.f.get32(game::SPAWN_REQUEST + 20), 0xFFFF0000u);
             EXPECT_EQ(g.f.calls.at(0).r[4], game::SPAWN_REQUEST);
             EXPECT_EQ(g.f.calls.at(1).r[4], 51u);
             EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
         }},
        {"0609BFF4: mode 16's first burst from its first X offset: kept for the object's X",
         0x0609BFF4,
         [](entry_rig &g) {
             for (uint32_t a :
                  {k0::F_06012336, k0::F_0601B86C, k0::F_0601BBBC, game::F_06077FFC, k0::F_060082B4})
                 g.f.stub(a);
             g.frame({14, 13, 12, 11, 10, 9, 8}, 3);
             // The lowest local is 1, and with that value the row expects a single spawn followed
             // by the sound.
             g.f.put32(g.f.c.r[15], 1);
             g.f.put32(A + act::PARAMS, A + 0x100);
             g.f.put32(A + 0x100 + 24, 0x00020000u);  // W
             g.f.put32(A + act::X, 0x00100000u);
             g.f.c.r[13] = A, g.f.c.r[14] = game::SPAWN_REQUEST, g.f.c.r[12] = 0;
             g.f.c.r[8] = 0xFFFF0000u, g.f.c.r[9] = 0x1880, g.f.c.r[10] = k0::F_06012336;
             g.f.c.r[11] = k0::F_0601BBBC, g.f.c.r[0] = 0x00050000u;
         },
         {k0::F_06012336, k0::F_0601B86C, k0::F_0601BBBC, k0::F_06012336, k0::F_0601B86C, k0::F_0601BBBC,
          game::F_06077FFC, k0::F_060082B4},
         [](entry_rig &g) {
             // Worked through: X 0x00100000 plus the offset 0x00050000 from R0 gives 0x00150000,
             // and taking off W, 0x00020000 at PARAMS + 24, leaves 0x00130000.
             EXPECT_EQ(g.f.get32(game::SPAWN_REQUEST + 4), 0x00130000u);  // X + the offset - W
             EXPECT_EQ(g.f.get16(game::SPAWN_REQUEST + 50), 0x1880u);
             EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
         }},
        {"0609C058: mode 16's last first-burst object past its position, then sound 51",
         0x0609C058,
         [](entry_rig &g) {
             g.f.stub(game::F_06077FFC);
             g.f.stub(k0::F_060082B4);
             g.frame({14, 13, 12, 11, 10, 9, 8}, 3);
             g.f.put32(g.f.c.r[15], 1);
             // A mark in a field that is written before this point. It must survive the run, so a
             // store to the depth from here on would fail the check.
             g.f.put32(game::SPAWN_REQUEST + 12, 0x12345678u);
             g.f.c.r[13] = A, g.f.c.r[14] = game::SPAWN_REQUEST, g.f.c.r[12] = 0;
             g.f.c.r[8] = 0xFFFF0000u, g.f.c.r[9] = 0x1880, g.f.c.r[0] = act::SCALE, g.f.c.r[2] = 0;
         },
         {game::F_06077FFC, k0::F_060082B4},
         [](entry_rig &g) {
             EXPECT_EQ(g.f.get32(game::SPAWN_REQUEST + 12), 0x12345678u);
             EXPECT_EQ(g.f.get16(game::SPAWN_REQUEST + 50), 0x1880u);
             EXPECT_EQ(g.f.get32(game::SPAWN_REQUEST + 20), 0xFFFF0000u);
             EXPECT_EQ(g.f.calls.at(1).r[4], 51u);
             EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
         }},
        {"0609C3CC: the charge's first pair from its second depth (R2), then the vertical pair",
         0x0609C3CC,
         [](entry_rig &g) {
             // Static because the stub and the later check both use it after this lambda has
             // returned. It is set to 0 on each run, since a static keeps its value between runs.
             static uint32_t first_depth;
             first_depth = 0;
             // Both pairs reuse one request block, so by the end it holds only the last values.
             // The stub copies the depth at the first call and ignores later ones, with 0 meaning
             // that nothing has been captured yet.
             g.f.stub(game::F_0606F9C2, [&g](sh2_ctx &) {
                 if (first_depth == 0) first_depth = g.f.get32(game::EFFECT_REQUEST + 20);
             });
             g.frame({14, 13, 12, 11, 10, 9});
             g.f.push_arg(0);  // MACL
             g.f.push_arg(0);  // the sine local
             g.f.put32(A + act::DEPTH, 0x00600000u);
             g.f.put32(A + act::MOTION_WORD, 10);
             g.f.put16(game::SPAWN_REQUEST + 42, 2);
             g.f.c.r[14] = A, g.f.c.r[13] = game::SPAWN_REQUEST, g.f.c.r[12] = game::EFFECT_REQUEST;
             g.f.c.r[9] = game::F_0606F9C2, g.f.c.r[2] = 0x00C00000u;
             g.f.c.r[10] = 0x00100000u, g.f.c.r[11] = 0x00200000u;
             g.check = [](entry_rig &) { EXPECT_EQ(first_depth, 0x00C00000u); };
         },
         {game::F_0606F9C2, game::F_0606F9C2, game::F_0606F9C2, game::F_0606F9C2},
         [](entry_rig &g) {
             g.check(g);
             EXPECT_EQ(g.f.get32(game::EFFECT_REQUEST + 4),
                       0x00100000u - 0x2000u);  // the vertical pair's top
             // The last pair carries the actor's own depth, 0x00600000, whereas the captured first
             // call had the 0x00C00000 from R2. Both checks are needed to tell the two pairs'
             // depths apart.
             EXPECT_EQ(g.f.get32(game::EFFECT_REQUEST + 20), 0x00600000u);
             EXPECT_EQ(g.f.get32(A + act::MOTION_WORD), 12u);
             EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
         }},
        {"0609C9FE: mode 30's projectile past its +156: four clears, its closing fields, sound 32",
         0x0609C9FE,
         [](entry_rig &g) {
             g.f.stub(game::F_0606F434);
             g.f.stub(k0::F_060082B4);
             g.frame({14, 13, 12, 11, 10, 9, 8});
             g.f.push_arg(0);  // MACL
             g.f.push_arg(0);  // the local
             // The rig clears only the actor, so the projectile's record has to be cleared here
             // before its fields are marked.
             g.f.fill(B, B + 440, 0);
             for (uint32_t off : {act::MOTION_WORD, act::AHEIGHT, act::AX, act::VDEPTH, act::VHEIGHT})
                 g.f.put32(B + off, 0x55);
             g.f.c.r[13] = B, g.f.c.r[14] = A, g.f.c.r[0] = act::MOTION_WORD, g.f.c.r[2] = 0;
         },
         {game::F_0606F434, k0::F_060082B4},
         [](entry_rig &g) {
             // This word keeps its 0x55 even though R0 still holds its offset on entry: its store
             // comes before the point. The four fields checked next are the ones cleared from here
             // on.
             EXPECT_EQ(g.f.get32(B + act::MOTION_WORD), 0x55u);
             for (uint32_t off : {act::AHEIGHT, act::AX, act::VDEPTH, act::VHEIGHT})
                 EXPECT_EQ(g.f.get32(B + off), 0u) << off;
             EXPECT_EQ(g.f.get16(B + act::MODE_TIMER), 32u);
             EXPECT_EQ(g.f.get32(B + 8), A);
             EXPECT_EQ(g.f.calls.at(0).r[5], B);
             EXPECT_EQ(g.f.calls.at(1).r[4], 32u);
         }},
        {"0609D1E8: the button part reads the held word and its directions from the locals",
         0x0609D1E8,
         [](entry_rig &g) {
             g.frame({14, 13, 12, 11}, 2);
             // 0x0084 is 0x80 with 0x04. The actor's own held and pressed words are still 0, so
             // action 216 can be chosen only if the routine reads these two halfwords from the
             // stack.
             g.f.put16(g.f.c.r[15], 0x0084);      // the held word as read on entry: toward 0x80, B held
             g.f.put16(g.f.c.r[15] + 2, 0x0080);  // its directions
             g.f.c.r[14] = A, g.f.c.r[12] = 1, g.f.c.r[13] = 0;
         },
         {game::F_0606C5F0, game::F_0606C612},
         [](entry_rig &g) {
             EXPECT_EQ(g.f.get8(A + act::ACTION), 216u);
             EXPECT_EQ(g.f.get32(A + act::AHEIGHT), 1u);
             EXPECT_EQ(g.f.c.r[0], 1u);
             EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
         }},
        {"0609D1E8: no direction, A newly pressed: action 162 and the exit",
         0x0609D1E8,
         [](entry_rig &g) {
             // F_0606B058 is stubbed although no row expects it, so a wrong path into it would
             // show up as an extra logged call.
             for (uint32_t a : {game::F_0606AF70, game::F_0606B058}) g.f.stub(a);
             g.frame({14, 13, 12, 11}, 2);
             g.f.put16(g.f.c.r[15], 0);
             g.f.put16(g.f.c.r[15] + 2, 0);
             g.f.put16(A + act::PRESSED, 1);
             g.f.put32(A + act::AX, 9);
             g.f.c.r[14] = A, g.f.c.r[12] = 1, g.f.c.r[13] = 0, g.f.c.r[5] = 0, g.f.c.r[6] = 0, g.f.c.t = 0;
         },
         {game::F_0606AF70},
         [](entry_rig &g) {
             EXPECT_EQ(g.f.c.r[0], 1u);
             EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
         }},
        {"0609D1E8: down alone with B newly pressed: action 168, variant 0",
         0x0609D1E8,
         [](entry_rig &g) {
             for (uint32_t a : {game::F_0606AF70, game::F_0606B058}) g.f.stub(a);
             g.frame({14, 13, 12, 11}, 2);
             g.f.put16(g.f.c.r[15], 0x0020);
             g.f.put16(g.f.c.r[15] + 2, 0x0020);
             g.f.put16(A + act::PRESSED, 4);
             // AX starts at 9, a value neither variant uses. This row must leave 0 there, and the
             // next one, with a direction held as well, must leave 1.
             g.f.put32(A + act::AX, 9);
             g.f.c.r[14] = A, g.f.c.r[12] = 1, g.f.c.r[13] = 0, g.f.c.r[5] = 0, g.f.c.r[6] = 0, g.f.c.t = 0;
         },
         {game::F_0606C5F0, game::F_0606C612},
         [](entry_rig &g) {
             EXPECT_EQ(g.f.get8(A + act::ACTION), 168u);
             EXPECT_EQ(g.f.get32(A + act::AX), 0u);
             EXPECT_EQ(g.f.c.r[0], 1u);
             EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
         }},
        {"0609D1E8: down with a direction and B newly pressed: action 168, variant 1",
         0x0609D1E8,
         [](entry_rig &g) {
             for (uint32_t a : {game::F_0606AF70, game::F_0606B058}) g.f.stub(a);
             g.frame({14, 13, 12, 11}, 2);
             // 0x00A0 is down, 0x20, with the direction 0x80. That added bit is the only input
             // that differs from the previous row, and it moves the result from variant 0 to
             // variant 1.
             g.f.put16(g.f.c.r[15], 0x00A0);
             g.f.put16(g.f.c.r[15] + 2, 0x00A0);
             g.f.put16(A + act::PRESSED, 4);
             g.f.put32(A + act::AX, 9);
             g.f.c.r[14] = A, g.f.c.r[12] = 1, g.f.c.r[13] = 0, g.f.c.r[5] = 0, g.f.c.r[6] = 0, g.f.c.t = 0;
         },
         {game::F_0606C5F0, game::F_0606C612},
         [](entry_rig &g) {
             EXPECT_EQ(g.f.get8(A + act::ACTION), 168u);
             EXPECT_EQ(g.f.get32(A + act::AX), 1u);
             EXPECT_EQ(g.f.c.r[0], 1u);
             EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
         }},
        {"0609D24C: R12 at the actor + R0, R0 = 1 and the exit",
         0x0609D24C,
         [](entry_rig &g) {
             g.frame({14, 13, 12, 11}, 2);
             // The tail stores R12 at the actor plus R0 and then sets R0 to 1 as the result. R0 is
             // thus first an offset and afterwards the return value.
             g.f.c.r[14] = A, g.f.c.r[0] = act::AHEIGHT, g.f.c.r[12] = 1;
         },
         {},
         [](entry_rig &g) {
             EXPECT_EQ(g.f.get32(A + act::AHEIGHT), 1u);
             EXPECT_EQ(g.f.c.r[0], 1u);
             EXPECT_EQ(g.f.c.r[14], 0xA000000Eu);
             EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
         }},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // A new rig for each row keeps calls, extra stubs and memory from one case out of the
        // next.
        entry_rig g;
        w.set(g);
        // Runs from the address with the registers and stack exactly as the row left them, which a
        // start inside a routine depends on.
        g.f.run_raw(w.addr);
        EXPECT_EQ(g.called(), w.calls);
        if (w.check) w.check(g);
    }
}

// The action-217 setters write the action, the motion mode and the stance after their resets, in that
// order, and their variant +148 last; the entries past a reset or the clear too. The actor lies on the bus
// (outside both RAM banks) so that every store is seen in its order.
std::vector<std::pair<uint32_t, int>> g_writes;
constexpr uint32_t BUS_ACTOR = 0x25C00000u;
// Logs the offset and size of each write inside the 440-byte record and drops the value. The test
// can therefore judge order and width, but not which variant number was written.
void bus_wr(uint32_t a, uint32_t, int size) {
    if (a >= BUS_ACTOR && a < BUS_ACTOR + 440) g_writes.push_back({a - BUS_ACTOR, size});
}
// Reads give 0 whatever was written before, so nothing stored to this actor can be read back, and
// the log is the only evidence.
uint32_t bus_rd(uint32_t, int) {
    return 0;
}

TEST(St152CharCEntries, VariantWrittenLast) {
    struct case_row {
        const char *name;
        uint32_t addr;
        bool framed;  // entered inside the frame (R14 and PR pushed, R14 the actor)
        uint32_t variant;
    };
    const case_row rows[] = {
        {"0609BB3A: variant 0", 0x0609BB3A, false, 0},
        {"0609BB74: variant 1", 0x0609BB74, false, 1},
        {"0609BB8A: variant 1 past its reset", 0x0609BB8A, true, 1},
        {"0609BBC8: variant 2", 0x0609BBC8, false, 2},
        {"0609BBE6: variant 2 past its clear", 0x0609BBE6, true, 2},
    };
    for (const case_row &w : rows) {
        SCOPED_TRACE(w.name);
        entry_rig g;
        g.f.stub_ret(game::F_0606D428, 0);
        // The log outlives the rig, so it has to be emptied before each case or the earlier writes
        // would be compared again.
        g_writes.clear();
        // The bus is shared by the whole program. The old handlers are put back right after the
        // run and before the check, so later cases do not write into this log.
        const sh2_bus_ops saved = bus;
        bus = {bus_rd, bus_wr};
        // Points past a prologue need the saved R14 and PR on the stack and the actor already in
        // R14. The whole routines take the actor in R4 and build their own frame.
        if (w.framed) {
            g.frame({14});
            g.f.c.r[14] = BUS_ACTOR;
            g.f.run_raw(w.addr);
        } else {
            g.f.c.r[4] = BUS_ACTOR;
            g.f.run(w.addr);
        }
        bus = saved;
        // Three byte writes and then one long. The lists must be equal, so a repeated store or one
        // to another field of the record fails as well. The resets are stubs and add nothing here.
        const std::vector<std::pair<uint32_t, int>> want = {
            {act::ACTION, 1}, {act::MOTION, 1}, {act::CROUCH, 1}, {act::AX, 4}};
        EXPECT_EQ(g_writes, want);
    }
}

// Points that only the module's table names inside the held kind's routines: mode 26 at its burst tests
// (no X shift from there), mode 29's debris at a piece's +32, mode 32's tail past its allocation, and the
// second attack selection at slot 8's direction test (R4 = the direction part).
TEST(St152CharCEntries, TablePointsInsideTheRoutines) {
    {
        SCOPED_TRACE("0609BC8E, frame 1 tick 0: the burst tests alone");
        entry_rig g;
        g.f.put8(A + act::FRAME, 1);
        g.f.put32(A + act::X, 0x00400000);
        // VX is nonzero so that an X shift would be visible: X has to stay at 0x00400000, since
        // the shift lies before this point.
        g.f.put32(A + act::VX, 0x00600000);
        g.frame({14, 13, 12, 11, 10, 9, 8}, 2);
        g.f.c.r[13] = A, g.f.c.r[4] = 1;
        EXPECT_EQ(gt_hex(g.f.run_raw(0x0609BC8E)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_TRUE(g.called().empty());
        EXPECT_EQ(gt_hex(g.f.get32(A + act::X)), "00400000");
        EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
    }
    {
        SCOPED_TRACE("0609BC8E, frame 1 tick 8: the second burst");
        entry_rig g;
        g.f.put8(A + act::FRAME, 1);
        g.f.put16(A + act::FRAME_TIMER, 8);
        // The parameter block sits 0x200 past the actor's base, beyond the 440 bytes of the
        // record, so its words cannot overlap an actor field.
        g.f.put32(A + act::PARAMS, A + 0x200);
        g.f.put32(A + 0x200 + 24, 0x00300000);
        g.f.put32(A + 0x200 + 28, 0x00300000);
        g.f.stub_ret(k0::F_06012336, 0x1234);
        g.f.stub_ret(k0::F_0601B86C, 3);
        g.f.stub_ret(k0::F_0601BBE0, 1);
        // Returns its first argument as the result, so the value handed to this routine passes
        // through unchanged into the positions built from it.
        g.f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = c.r[4]; });
        g.f.stub(game::F_06077FFC);
        g.f.stub(k0::F_060082B4);
        g.frame({14, 13, 12, 11, 10, 9, 8}, 2);
        g.f.c.r[13] = A, g.f.c.r[4] = 1;
        g.f.run_raw(0x0609BC8E);
        EXPECT_EQ(calls_to(g.f, game::F_06077FFC).size(), 6u);
        // Guards the first and last element reads below. A failure here leaves the test body, so
        // the blocks after this one would not run.
        ASSERT_FALSE(g.f.calls.empty());
        EXPECT_EQ(g.f.calls[0].addr, k0::F_06012336);
        // On the SH-2 a call sets PR to its own address plus 4, past the delay slot, so this value
        // places the first call at 0609BCA4, shortly after the entry.
        EXPECT_EQ(gt_hex(g.f.calls[0].pr), "0609BCA8");
        EXPECT_EQ(g.f.calls.back().r[4], 51u);
    }
    {
        SCOPED_TRACE("0609C624: the last piece's +32, its spawn, the sound");
        entry_rig g;
        g.f.put16(A + act::SCALE, 0x0120);
        // The request is filled with 0xEE so that fields the entry writes can be told from those
        // it leaves alone, such as the word at +16.
        g.f.fill(game::SPAWN_REQUEST, game::SPAWN_REQUEST + 56, 0xEE);
        g.f.stub(game::F_06077FFC);
        g.f.stub(k0::F_060082B4);
        g.frame({14, 13, 12, 11, 10, 9, 8}, 0);
        g.f.push_arg(0);  // MACL
        // A count of 1 makes this piece the last, so the run gives one spawn and then the sound
        // instead of going round the loop again.
        g.f.push_arg(1);  // the count: this piece is the last
        g.f.c.r[13] = game::SPAWN_REQUEST, g.f.c.r[14] = A, g.f.c.r[8] = game::F_06077FFC;
        g.f.c.r[9] = 0xFF, g.f.c.r[10] = 384, g.f.c.r[11] = 0xFFFFFF40u, g.f.c.r[12] = k0::F_06012336;
        g.f.c.r[0] = act::SCALE;
        g.f.run_raw(0x0609C624);
        EXPECT_EQ(g.called(), (std::vector<uint32_t>{game::F_06077FFC, k0::F_060082B4}));
        // The scale 0x0120 shifted left by 4 gives 0x1200, the value expected in the request's
        // +32.
        EXPECT_EQ(gt_hex(g.f.get32(game::SPAWN_REQUEST + 32)), "00001200");
        EXPECT_EQ(gt_hex(g.f.get32(game::SPAWN_REQUEST + 16)), "EEEEEEEE");  // stored before the point
        EXPECT_EQ(gt_hex(g.f.calls[0].r[4]), gt_hex(game::SPAWN_REQUEST));
        EXPECT_EQ(gt_hex(g.f.calls[0].pr), "0609C62A");
        EXPECT_EQ(g.f.calls[1].r[4], 40u);
        EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
    }
    {
        SCOPED_TRACE("0609CCB0: the projectile's blocks, kind, action and mode from the allocation on");
        entry_rig g;
        // The new projectile starts as 0xEE throughout, so the kind, animation, mode and colour
        // checked at the end must have been written during the run.
        g.f.fill(B, B + 440, 0xEE);
        for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                           game::F_0606CDB8, game::F_0606F434, k0::F_060082B4, game::F_06077FFC})
            g.f.stub(a);
        g.f.stub_ret(k0::F_06012336, 0);
        g.f.stub_ret(k0::F_0601B86C, 0);
        g.frame({14, 13, 12}, 0);
        g.f.push_arg(0);  // MACL
        g.f.c.r[14] = B, g.f.c.r[13] = A;
        g.f.run_raw(0x0609CCB0);
        const std::vector<uint32_t> calls = g.called();
        ASSERT_GE(calls.size(), 5u);
        // The first five calls are fixed in order, and the last one is checked separately below.
        // What is called in between is left open.
        EXPECT_EQ(std::vector<uint32_t>(calls.begin(), calls.begin() + 5),
                  (std::vector<uint32_t>{game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
                                         game::F_0606CD5C, game::F_0606CDB8}));
        EXPECT_EQ(gt_hex(g.f.calls[0].r[4]), gt_hex(B));
        EXPECT_EQ(gt_hex(g.f.calls[0].pr), "0609CCB8");
        EXPECT_EQ(calls.back(), game::F_06077FFC);
        EXPECT_EQ(g.f.get8(B + obj::KIND), 1u);
        EXPECT_EQ(g.f.get8(B + obj::ANIMATION), 7u);
        EXPECT_EQ(g.f.get8(B + act::MOTION), 4u);
        EXPECT_EQ(g.f.get16(B + obj::COLOUR), 0x40u);
    }
    // Input and outcome for one pass of the selection: the direction passed in R4, the bytes of
    // slots 8 and 9, the expected R0 and calls, and slot 8's byte afterwards.
    struct sel {
        const char *name;
        uint32_t direction;
        uint8_t slot8, slot9;
        uint32_t r0;
        std::vector<uint32_t> calls;
        uint8_t slot8_after;
    };
    // With slot 8 at 1 and direction 0, the action routine is called, R0 is 1 and the slot drops
    // to 0. With direction 0x80 nothing is called, R0 is 0 and the slot stays at 1 for a later
    // try.
    const sel sels[] = {
        {"0609D2FA: no direction, slot 8: action 218", 0, 1, 0, 1, {0x0609BB04u}, 0},
        {"0609D2FA: a direction keeps slot 8", 0x80, 1, 0, 0, {}, 1},
        {"0609D2FA: slot 8 not complete: slot 9 decides", 0, 0, 0, 0, {}, 0},
    };
    for (const sel &w : sels) {
        SCOPED_TRACE(w.name);
        entry_rig g;
        g.f.put8(A + 322, w.slot8);
        g.f.put8(A + 326, w.slot9);
        g.f.put16(A + act::HELD, 0x00F0);  // the direction is R4's, not read again
        // This address is in the module under test. Stubbing it stops the run at the choice, so
        // the row checks which action was picked and not what that action does.
        g.f.stub(0x0609BB04u);
        g.frame({14, 13}, 0);
        g.f.c.r[14] = A, g.f.c.r[13] = 0, g.f.c.r[4] = w.direction;
        g.f.run_raw(0x0609D2FA);
        EXPECT_EQ(g.called(), w.calls);
        if (!w.calls.empty()) {
            EXPECT_EQ(gt_hex(g.f.calls[0].r[4]), gt_hex(A));
        }
        EXPECT_EQ(g.f.c.r[0], w.r0);
        EXPECT_EQ(g.f.get8(A + 322), w.slot8_after);
        EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
    }
}

}  // namespace
