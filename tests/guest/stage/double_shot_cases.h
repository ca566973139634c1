// Cases of ST292.BIN's stage fighter's motion mode 28, the double shot, which ST292.BIN holds at the
// model's addresses and ST222.BIN (its kind A's projectile move) 0x4AC higher
// (guest/common/stage_held_st292_double_shot.cpp): an attack object on the first tick of step 4 and of
// step 6 only, placed ahead by the facing and the scale, nothing written when there is no room, and the
// standing action after that frame's shot once the animation ends. The addresses below are the model's.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"
#include "stage/held_at.h"

namespace stage_double_shot_cases {

inline constexpr uint32_t ACTOR = 0x060C1000u, OBJ = 0x060C2000u;
inline constexpr uint32_t SHOT = 0x0609A9D4u;
// The return points of the sound request of each shot (the last call of its set-up).
inline constexpr uint32_t SOUND_RET[2] = {0x0609AAEAu, 0x0609AC38u};

inline std::vector<call_rec> shot_calls(const guest_fixture &f, uint32_t addr) {
    std::vector<call_rec> v;
    for (const call_rec &r : f.calls)
        if (r.addr == addr) v.push_back(r);
    return v;
}

inline void frames(const stage_held_at &kind) {
    struct row {
        const char *name;
        uint8_t step;
        uint16_t timer;
        int16_t scale;
        uint8_t facing, anim_end;
        bool room;
        int shot;  // -1: none
        uint32_t x0, h0;
        uint32_t x, height;
        uint16_t obj_scale;
    };
    // clang-format off
    const row rows[] = {
        {"step 4, first tick: the first shot", 4, 0, 0x100, 0, 0, true, 0, 0x01000000, 0x01000000, 0x01300000, 0x00C80000, 0x180},
        {"step 4, a later tick: none", 4, 1, 0x100, 0, 0, true, -1, 0x01000000, 0x01000000, 0, 0, 0},
        {"step 5, first tick: none", 5, 0, 0x100, 0, 0, true, -1, 0x01000000, 0x01000000, 0, 0, 0},
        {"step 6: the second, 64.0 ahead", 6, 0, 0x100, 0, 0, true, 1, 0x01000000, 0x01000000, 0x01400000, 0x00C80000, 0x180},
        {"step 6, facing 0 from 80.0: at 144.0", 6, 0, 0x100, 0, 0, true, 1, 0x00500000, 0x01000000, 0x00900000, 0x00C80000, 0x180},
        {"facing 1: behind in X", 6, 0, 0x100, 1, 0, true, 1, 0x01000000, 0x01000000, 0x00C00000, 0x00C80000, 0x180},
        {"step 4, facing 1 from 80.0 at height 64.0: at 32.0, height 8.0", 4, 0, 0x100, 1, 0, true, 0, 0x00500000, 0x00400000, 0x00200000, 0x00080000, 0x180},
        {"scale -3: the offsets mirrored, the scale -4", 4, 0, -3, 0, 0, true, 0, 0x01000000, 0x01000000, 0x00FF7000, 0x0100A800, 0xFFFC},
        {"no room: no shot, no sound", 4, 0, 0x100, 0, 0, false, -1, 0x01000000, 0x01000000, 0, 0, 0},
        {"no room with the end flag: standing all the same", 4, 0, 0x100, 0, 1, false, -1, 0x01000000, 0x01000000, 0, 0, 0},
        {"the end flag with a shot due: the shot, then standing", 4, 0, 0x100, 0, 1, true, 0, 0x01000000, 0x01000000, 0x01300000, 0x00C80000, 0x180},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(kind.m);
        for (uint32_t s : {game::F_0606AA00, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
                           game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434, k0::F_060082B4})
            f.stub(s, [](sh2_ctx &c) { c.r[4] = 0xDEAD0004; });
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = 3; });
        f.stub_ret(k0::F_06009478, w.room ? OBJ : 0);
        f.fill(ACTOR, ACTOR + 440, 0);
        f.fill(OBJ, OBJ + 384, 0xEE);
        f.put8(ACTOR + act::FRAME, w.step);
        f.put16(ACTOR + act::FRAME_TIMER, w.timer);
        f.put16(ACTOR + act::SCALE, (uint16_t)w.scale);
        f.put8(ACTOR + act::FACING, w.facing);
        f.put8(ACTOR + act::ANIM_END, w.anim_end);
        f.put32(ACTOR + act::X, w.x0);
        f.put32(ACTOR + act::HEIGHT, w.h0);
        f.put32(ACTOR + act::DEPTH, 0x00200000);
        f.put32(ACTOR + act::VX, 0x00030000);
        f.put16(ACTOR + act::DEPTH_BIAS, 7);
        f.put8(ACTOR + act::BIT, 3);
        f.put8(ACTOR + act::SAVED_SIDE, 2);
        f.c.r[4] = ACTOR;
        f.run(kind.at(SHOT));
        const std::vector<call_rec> sound = shot_calls(f, k0::F_060082B4);
        EXPECT_EQ(sound.size(), w.shot >= 0 ? 1u : 0u);
        EXPECT_EQ(shot_calls(f, game::F_0606AA00).size(), w.anim_end ? 1u : 0u);
        if (w.anim_end) {
            EXPECT_EQ(gt_hex(shot_calls(f, game::F_0606AA00).at(0).r[4]), gt_hex(ACTOR));
        }
        if (w.shot < 0) {
            EXPECT_EQ(f.get8(OBJ + act::KIND), 0xEEu) << "nothing written";
            continue;
        }
        EXPECT_EQ(sound.at(0).r[4], 34u);
        EXPECT_EQ(gt_hex(sound.at(0).pr), gt_hex(kind.at(SOUND_RET[w.shot])));
        const call_rec alloc = shot_calls(f, k0::F_06009478).at(0);
        EXPECT_EQ((std::vector<uint32_t>{alloc.r[4], alloc.r[5], alloc.r[6], alloc.r[7]}),
                  (std::vector<uint32_t>{0xB0, 0x210, 3, game::F_0607B5EA}));
        EXPECT_EQ(shot_calls(f, k0::F_060094F4).at(0).r[4], 320u);
        std::vector<uint32_t> clears;
        for (const call_rec &r : f.calls)
            if (r.addr == game::F_0606CCFC || r.addr == game::F_0606CD04 || r.addr == game::F_0606CD3A ||
                r.addr == game::F_0606CD5C || r.addr == game::F_0606CDB8)
                clears.push_back(r.r[4] - OBJ);
        EXPECT_EQ(clears, (std::vector<uint32_t>{0, 76, 100, 120, 196})) << "the five block clears, in order";
        EXPECT_EQ(gt_hex(shot_calls(f, game::F_0606F434).at(0).r[5]), gt_hex(OBJ));
        EXPECT_EQ(gt_hex(f.get32(OBJ + 8)), gt_hex(ACTOR));
        EXPECT_EQ(f.get8(OBJ + act::ACTION), 10u);
        EXPECT_EQ(f.get8(OBJ + act::MOTION), 35u);
        EXPECT_EQ(f.get8(OBJ + act::KIND), 1u);
        EXPECT_EQ(f.get16(OBJ + act::COLOUR), 0x1880u);
        EXPECT_EQ(gt_hex(f.get32(OBJ + act::X)), gt_hex(w.x));
        EXPECT_EQ(gt_hex(f.get32(OBJ + act::HEIGHT)), gt_hex(w.height));
        EXPECT_EQ(gt_hex(f.get32(OBJ + act::DEPTH)), "00200000");
        EXPECT_EQ(gt_hex(f.get32(OBJ + act::VX)), "00030000");
        for (uint32_t o : {140u, 144u, 148u, 152u, 156u}) EXPECT_EQ(f.get32(OBJ + o), 0u) << o;
        EXPECT_EQ(f.get16(OBJ + act::SCALE), w.obj_scale);
        EXPECT_EQ(f.get16(OBJ + 176), w.shot == 0 ? 128u : 896u);
        EXPECT_EQ(f.get16(OBJ + 182), 64u);
        EXPECT_EQ(f.get16(OBJ + act::DEPTH_BIAS), 7u);
        EXPECT_EQ(f.get8(OBJ + act::FACING), w.facing);
        EXPECT_EQ(f.get8(OBJ + act::BIT), 3u);
        EXPECT_EQ(f.get8(OBJ + act::SAVED_SIDE), 2u);
    }
}

// The second shot's set-up entered at its store of +174 (R14 = the actor, R13 = the object, R0 = 174):
// the rest of that shot only, with the second shot's return points, then the end test.
inline void second_set_up(const stage_held_at &kind) {
    guest_fixture f(kind.m);
    for (uint32_t s : {game::F_0606AA00, game::F_0606F434, k0::F_060082B4})
        f.stub(s, [](sh2_ctx &c) { c.r[4] = 0xDEAD0004; });
    f.fill(ACTOR, ACTOR + 440, 0);
    f.fill(OBJ, OBJ + 384, 0xEE);
    f.put8(ACTOR + act::FRAME, 6);  // a third pass would spawn again
    f.put16(ACTOR + act::SCALE, 0x100);
    f.put16(ACTOR + act::DEPTH_BIAS, 7);
    f.put8(ACTOR + act::ANIM_END, 1);
    // The five saved longwords as the head pushed them (MACL on top): the entry's own PR and registers.
    f.c.r[14] = ACTOR, f.c.r[13] = OBJ, f.c.r[0] = act::DEPTH_BIAS;
    f.c.r[15] -= 20;
    const uint32_t saved[5] = {0, f.c.pr, f.c.r[12], OBJ, ACTOR};
    for (uint32_t i = 0; i < 5; ++i) f.put32(f.c.r[15] + 4 * i, saved[i]);
    f.may_change |= 1u << 15;  // the frame is popped
    f.run(kind.at(0x0609AC00u));
    const std::vector<call_rec> sound = shot_calls(f, k0::F_060082B4);
    ASSERT_EQ(sound.size(), 1u);
    EXPECT_EQ(gt_hex(sound[0].pr), gt_hex(kind.at(SOUND_RET[1])));
    EXPECT_EQ(gt_hex(shot_calls(f, game::F_0606F434).at(0).pr), gt_hex(kind.at(0x0609AC32u)));
    EXPECT_TRUE(shot_calls(f, k0::F_06009478).empty());
    EXPECT_EQ(shot_calls(f, game::F_0606AA00).size(), 1u);
    EXPECT_EQ(f.get16(OBJ + act::DEPTH_BIAS), 7u);
    EXPECT_EQ(f.get16(OBJ + act::SCALE), 0x180u);
    EXPECT_EQ(gt_hex(f.get32(OBJ + 8)), gt_hex(ACTOR));
}

// The second shot's inner entries with the frame pushed (R14 = the actor, R13 = the object): past its first
// block clear, the other clears and every field; past +186 = 1 (R0 = 86, R2 = 1, R3 = 10), the fields from
// the action on; the end test alone. Each runs on into the end test (standing: the end flag is set).
inline void second_shot_entries(const stage_held_at &kind) {
    struct row {
        const char *name;
        uint32_t entry;
        std::vector<uint32_t> clears;  // offsets of the block clears made
        bool fields, kind_byte;
    };
    const row rows[] = {
        {"past the first clear", 0x0609AB2Cu, {76, 100, 120, 196}, true, true},
        {"past +186 = 1", 0x0609AB92u, {}, true, false},
        {"the end test", 0x0609AC38u, {}, false, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(kind.m);
        for (uint32_t s : {game::F_0606AA00, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
                           game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434, k0::F_060082B4})
            f.stub(s, [](sh2_ctx &c) { c.r[4] = 0xDEAD0004; });
        f.fill(ACTOR, ACTOR + 440, 0);
        f.fill(OBJ, OBJ + 384, 0xEE);
        f.put8(ACTOR + act::FRAME, 6);  // a later pass would spawn again
        f.put16(ACTOR + act::SCALE, 0x100);
        f.put32(ACTOR + act::X, 0x01000000);
        f.put16(ACTOR + act::DEPTH_BIAS, 7);
        f.put8(ACTOR + act::ANIM_END, 1);
        f.c.r[14] = ACTOR, f.c.r[13] = OBJ, f.c.r[0] = act::ACTION, f.c.r[2] = 1, f.c.r[3] = 10;
        f.c.r[15] -= 20;
        const uint32_t saved[5] = {0, f.c.pr, f.c.r[12], OBJ, ACTOR};
        for (uint32_t i = 0; i < 5; ++i) f.put32(f.c.r[15] + 4 * i, saved[i]);
        f.may_change |= 1u << 15;  // the frame is popped
        f.run(kind.at(w.entry));
        std::vector<uint32_t> clears, rets;
        for (const call_rec &r : f.calls)
            if (r.addr == game::F_0606CCFC || r.addr == game::F_0606CD04 || r.addr == game::F_0606CD3A ||
                r.addr == game::F_0606CD5C || r.addr == game::F_0606CDB8)
                clears.push_back(r.r[4] - OBJ), rets.push_back(r.pr);
        EXPECT_EQ(clears, w.clears);
        for (uint32_t r : rets) EXPECT_GT(r, kind.at(w.entry)) << "the clears return past the entry";
        EXPECT_TRUE(shot_calls(f, k0::F_06009478).empty());
        EXPECT_EQ(shot_calls(f, game::F_0606AA00).size(), 1u);
        EXPECT_EQ(shot_calls(f, k0::F_060082B4).size(), w.fields ? 1u : 0u);
        EXPECT_EQ(f.get8(OBJ + act::KIND), w.kind_byte ? 1u : 0xEEu);
        EXPECT_EQ(f.get8(OBJ + act::ACTION), w.fields ? 10u : 0xEEu);
        EXPECT_EQ(gt_hex(f.get32(OBJ + act::X)), w.fields ? "01400000" : "EEEEEEEE");
        EXPECT_EQ(f.get16(OBJ + 176), w.fields ? 896u : 0xEEEEu);
        EXPECT_EQ(f.get16(OBJ + act::SCALE), w.fields ? 0x180u : 0xEEEEu);
    }
}

}  // namespace stage_double_shot_cases
