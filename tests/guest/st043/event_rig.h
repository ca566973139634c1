// The stage event hook's rig: an event record, the party, the boss, every GAME.BIN and kernel callee
// stubbed (the event-script step too, answering per slot), one frame run from the hook's head.
#pragma once
#include <stdint.h>

#include <map>
#include <vector>

#include "guest/st043/st043.h"
#include "st043_rig.h"

constexpr uint32_t EV = 0x060C3000u;       // the event record
constexpr uint32_t EV_BOSS = 0x060C4000u;  // the actor in slot 7
constexpr uint32_t EV_PANEL = 0x060C5000u;
constexpr uint32_t EV_NEW = 0x060C6000u;     // what the spawner hands back
constexpr uint32_t EV_EFFECT = 0x060C7000u;  // the display-effect task

struct event_rig {
    guest_fixture f{&st043_module};
    std::map<uint32_t, uint32_t> exec_result;  // the script step's R0 per slot (default 1)
    std::vector<uint32_t> randoms;             // the random draws' results, in order (then 1)
    size_t next_random = 0;
    uint32_t busy = 0, idle = 0, queue = 0, message_done = 0, player_one = 0, drops_left = 1;

    event_rig() {
        st043_runtime(f);
        f.fill(EV, EV + 240, 0);
        f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
        f.fill(EV_BOSS, EV_BOSS + 440, 0);
        f.put32(k0::STORY_ACTORS + 28, EV_BOSS);
        f.put16(EV_BOSS + act::POINTS, 800);
        f.put16(EV_BOSS + act::POINTS_MAX, 800);
        f.put8(EV + 10, 4);  // past the last phase unless a test sets one
        f.put8(k0::STORY_EVENT, 0);
        f.put8(k0::STORY_PAUSE, 0);
        for (uint32_t k = 1; k <= 5; ++k) f.put32(game::FIXED_SLOTS + 4 * (k - 1), k == 1 ? 3 : 20 + k);
        f.put32(game::DISPLAY_EFFECT_PTR, EV_EFFECT);
        // Event 2's step table: its cases in step order.
        const uint16_t steps[] = {58, 122, 162, 234, 376, 412, 502, 608, 708, 754, 824};
        for (uint32_t k = 0; k < 11; ++k) f.put16(st043::EVENT2_STEPS + 2 * k, steps[k]);
        f.stub(st043::F_0609A1DC, [this](sh2_ctx &c) {
            auto it = exec_result.find(c.r[4]);
            c.r[0] = it == exec_result.end() ? 1 : it->second;
        });
        f.stub(game::F_06063504,
               [this](sh2_ctx &c) { c.r[0] = next_random < randoms.size() ? randoms[next_random++] : 1; });
        f.stub(game::F_06062568, [this](sh2_ctx &c) { c.r[0] = busy; });
        f.stub(game::F_060624B0, [this](sh2_ctx &c) { c.r[0] = idle; });
        f.stub(game::F_06064C34, [this](sh2_ctx &c) { c.r[0] = queue; });
        f.stub(game::F_06064C3E, [this](sh2_ctx &c) { c.r[0] = message_done; });
        f.stub(game::F_06062588, [this](sh2_ctx &c) { c.r[0] = player_one; });
        f.stub(game::F_0606352A, [this](sh2_ctx &c) { c.r[0] = drops_left; });
        f.stub_ret(game::F_060620F6, EV_NEW);
        f.stub_ret(game::F_06061B94, EV_PANEL);
        for (uint32_t a : {game::F_06063B00, game::F_06064B84, game::F_06064BAA, game::F_06064BD6,
                           game::F_060621BC, game::F_0606261A, game::F_060626F0, game::F_060625CC,
                           game::F_060780CA, game::F_0606F06C, game::F_0606C5F0, game::F_06061C5E,
                           k0::F_06008714, k0::F_060086D4, k0::F_060089BA, k0::F_0600D692})
            f.stub(a);
    }
    void run() {
        f.calls.clear();
        f.c.r[4] = EV;
        f.run(st043::F_060994F0);
    }
    std::vector<call_rec> to(uint32_t addr) const { return calls_to(f, addr); }
    size_t count(uint32_t addr) const { return to(addr).size(); }
    uint32_t step() const { return f.get8(EV + 11); }
    uint32_t cmd(uint32_t s) const { return f.get8(EV + 12 + s); }
    uint32_t arg(uint32_t s) const { return f.get32(EV + 80 + 4 * s); }
    // The event's running section: event number n at step k.
    void event(uint32_t n, uint32_t k) {
        f.put8(k0::STORY_EVENT, n);
        f.put8(EV + 11, k);
    }
    // The messages queued, in order.
    std::vector<uint32_t> messages() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : to(game::F_06064B84)) v.push_back(c.r[4]);
        return v;
    }
};
