// The stage flow routine as its tests drive it: a flow record, GAME.BIN's and the kernel's routines
// stubbed (each logged), the scene command routine answering from a table per slot.
#pragma once
#include <stdint.h>

#include <map>
#include <vector>

#include "guest/st071/st071.h"
#include "st071_rig.h"

namespace st071_flow_test {

// Prepares guest memory for the stage flow routine and stands in for routines it calls. The
// constructor fills in the flow record, the actor table and some globals, and installs stubs,
// several of which answer from the rig's members. A test sets those members, calls run, and then
// reads the log through order and count or the record through cmd. The stubs look at the members
// when they are called, so answers can be changed between runs.
constexpr uint32_t REC = 0x060C3000u;  // the flow record
constexpr uint32_t BOSS = 0x060C3400u, LEADER = 0x060C3800u, SPAWNED = 0x060C4000u, PANEL = 0x060C5000u;
constexpr uint32_t EFFECT = 0x060C5800u;  // the display effect's record
// Offsets in the flow record; CMD is the first of the per-slot bytes that cmd() reads, so slot 3
// is at +15.
constexpr uint32_t STAGE = 10, STEP = 11, CMD = 12, SHOWN = 44, COUNT = 52, TARGET = 56, CENTRE = 68,
                   WIDTH = 72, WIDTH_TARGET = 76, PARAM = 80;

struct flow_rig {
    guest_fixture f{&st071_module};
    std::map<uint32_t, int32_t> result;                     // the scene command's result per slot (default 0)
    uint32_t busy = 0, queued = 0, idle = 0, occupied = 0;  // the four tests' answers
    uint32_t spawns = 0;

    // With stub_commands false the module's own command routine runs and result is not consulted.
    flow_rig(uint8_t stage = 4, uint8_t mode = 0, uint8_t step = 0, bool stub_commands = true) {
        st071_runtime(f);
        f.fill(REC, REC + 240, 0);
        f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
        f.fill(BOSS, BOSS + 440, 0);
        f.fill(LEADER, LEADER + 440, 0);
        f.put32(k0::STORY_ACTORS, LEADER);
        f.put32(k0::STORY_ACTORS + 4 * 7, BOSS);
        for (uint32_t i = 0; i < 5; ++i) f.put32(game::FIXED_SLOTS + 4 * i, 1 + i);
        f.put8(REC + STAGE, stage);
        f.put8(REC + STEP, step);
        f.put8(k0::STORY_EVENT, mode);
        f.put32(k0::STORY_FRAMES, 0);
        f.put8(k0::DIFFICULTY, 0);
        f.put32(game::DISPLAY_EFFECT_PTR, EFFECT);
        f.put16(EFFECT + 12, 0);
        f.put32(game::CAMERA + cam::EDGE_R, 0x01000000);
        if (stub_commands)
            f.stub(st071::F_06099F62, [this](sh2_ctx &c) {
                auto it = result.find(c.r[4]);
                c.r[0] = it == result.end() ? 0u : (uint32_t)it->second;
            });
        f.stub(game::F_06062568, [this](sh2_ctx &c) { c.r[0] = busy; });
        f.stub(game::F_06064C34, [this](sh2_ctx &c) { c.r[0] = queued; });
        f.stub(game::F_060624B0, [this](sh2_ctx &c) { c.r[0] = idle; });
        f.stub(game::F_0606352A, [this](sh2_ctx &c) { c.r[0] = occupied; });
        // Spawned actors lie 0x200 apart, which leaves room for the 440 bytes cleared here; eight
        // fit before PANEL, and run does not reset the counter.
        f.stub(game::F_060620F6, [this](sh2_ctx &c) {
            c.r[0] = SPAWNED + 0x200 * spawns++;
            f.fill(c.r[0], c.r[0] + 440, 0);
        });
        // Turns the actor back into its index: the second spawned one gets PANEL + 0x100, the boss
        // PANEL + 0xF00. R4 has to be one of these, as the index comes from a subtraction.
        f.stub(game::F_06061B94, [this](sh2_ctx &c) {
            c.r[0] = PANEL + 0x100 * (c.r[4] == BOSS ? 15 : (c.r[4] - SPAWNED) / 0x200);
            f.put16(c.r[0] + 128, 0xFFFF);
        });
        for (uint32_t a : {game::F_06063B00, game::F_06064B84, game::F_06064BAA, game::F_060621BC,
                           game::F_0606261A, game::F_060626F0, game::F_060625CC, k0::F_06008714,
                           k0::F_060086D4, k0::F_060089BA, k0::F_060087F4})
            f.stub(a);
    }
    void run(uint32_t entry = st071::F_0609952C) {
        f.calls.clear();
        f.c.r[4] = REC;
        f.run(entry);
    }
    // The calls to the routines of `of`, in order.
    std::vector<uint32_t> order(const std::vector<uint32_t> &of) const {
        // Keeps the log's order and repeats, so a routine called twice appears twice; addresses
        // not asked for are dropped.
        std::vector<uint32_t> seen;
        for (const call_rec &c : f.calls)
            for (uint32_t a : of)
                if (c.addr == a) seen.push_back(a);
        return seen;
    }
    size_t count(uint32_t addr) const { return calls_to(f, addr).size(); }
    uint8_t cmd(uint32_t slot) const { return f.get8(REC + CMD + slot); }
};

}  // namespace st071_flow_test
