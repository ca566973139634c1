// A rig for the stage's scene hook: the event_record, GAME.BIN's services stubbed with the answers a
// case sets, the opening's handler offsets in the image, and the calls made to one address.
#pragma once
#include <stdint.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st222/module.h"
#include "guest/st222/st222.h"
#include "harness/guest_fixture.h"

constexpr uint32_t SC_REC = 0x060C4000u, SC_EFFECT = 0x060C5000u;
// The opening's handler offsets by sub-state, as the scene's path takes them.
constexpr int16_t SC_CASES[27] = {94,   156,  216,  258,  274,  302,  446,  530,  564,
                                  606,  696,  736,  766,  798,  860,  904,  1000, 1062,
                                  1096, 1138, 1206, 1412, 1520, 1554, 1652, 1714, 1750};

struct scene_rig {
    guest_fixture f{&st222_module};
    // Answers of the stubs: the slot steps by slot (others answer 0), the flag test, the queue head,
    // the current-message word, the idle tests and the occupied count.
    int32_t slot_result[13] = {};
    uint32_t flag = 0, queue = 0, message = 0, busy = 0, idle = 0, occupied = 0, absolute_of = 0;
    explicit scene_rig(uint8_t mode = 0, uint8_t phase = 1, uint8_t sub = 0) {
        f.stub(st222::F_0609A088, [this](sh2_ctx &c) {
            c.r[0] = c.r[4] < 13 && c.r[6] == 0xFF ? (uint32_t)slot_result[c.r[4]] : 0;
        });
        f.stub(game::F_06062428, [this](sh2_ctx &c) { c.r[0] = flag; });
        f.stub(game::F_06064C34, [this](sh2_ctx &c) { c.r[0] = queue; });
        f.stub(game::F_06064C3E, [this](sh2_ctx &c) { c.r[0] = message; });
        // GAME.BIN's test answers non-zero while a scene runs.
        f.stub(game::F_06062568, [this](sh2_ctx &c) { c.r[0] = f.get8(k0::STORY_EVENT) != 0 ? 1 : busy; });
        f.stub(game::F_060624B0, [this](sh2_ctx &c) { c.r[0] = idle; });
        f.stub(game::F_0606352A, [this](sh2_ctx &c) { c.r[0] = occupied; });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        for (uint32_t a : {game::F_060621BC, game::F_0606261A, game::F_060626F0, game::F_060625CC,
                           game::F_060620F6, game::F_06064B84, game::F_06064BD6, game::F_06063760,
                           game::F_06063796, game::F_060635E0, game::F_06062452})
            f.stub(a, [](sh2_ctx &c) {
                c.r[0] = c.r[1] = c.r[2] = c.r[3] = c.r[4] = c.r[5] = c.r[6] = c.r[7] = 0xDEAD;
            });
        f.fill(SC_REC, SC_REC + 240, 0);
        f.put8(SC_REC + 10, phase);
        f.put8(SC_REC + 11, sub);
        f.put8(k0::STORY_EVENT, mode);
        f.put32(game::DISPLAY_EFFECT_PTR, SC_EFFECT);
        f.put16(SC_EFFECT + 12, 0);
        for (uint32_t k = 0; k < 5; ++k) f.put32(game::FIXED_SLOTS + 4 * k, k + 1);
        for (int i = 0; i < 27; ++i) f.put16(st222::SCENE1_CASES + 2 * i, (uint16_t)SC_CASES[i]);
    }
    void run() {
        f.c.r[4] = SC_REC;
        f.run(st222::F_060994F4);
    }
    std::vector<call_rec> calls_to(uint32_t addr) const {
        std::vector<call_rec> v;
        for (const call_rec &c : f.calls)
            if (c.addr == addr) v.push_back(c);
        return v;
    }
    uint32_t sub() const { return f.get8(SC_REC + 11); }
    uint32_t cmd(int s) const { return f.get8(SC_REC + 12 + s); }
    uint32_t par(int s) const { return f.get32(SC_REC + 80 + 4 * s); }
    uint32_t timer() const { return f.get32(SC_REC + 52); }
};
