// The scene director's test rig: a record, the cast's actors, GAME.BIN's services answered by settable
// values, the actor step answered per slot, and the blocks this code hands over to (event 8's and the
// events 13 to 17) standing in: event 8's takes the frame and returns, the others hand the frame on to
// the last blocks as theirs do when their event does not run (R3 = the event byte, R0 = the event, T =
// event 2).
#pragma once
#include <stdint.h>

#include <map>
#include <utility>
#include <vector>

#include "st082_rig.h"

namespace dir_test {

constexpr uint32_t REC = 0x060C3000u;  // the event_script_record
constexpr uint32_t SLOT0_A = 0x060C4000u, SLOT7_A = 0x060C4200u, SLOT8_A = 0x060C4400u, CAST1_A = 0x060C4600u;
constexpr uint32_t SPAWNED = 0x060C4800u;          // what the spawn service returns
constexpr uint32_t EFFECT = 0x060C4C00u;           // the display-effect task
constexpr uint32_t TASK = 0x060C4E00u;             // the display task the panel service returns
constexpr uint32_t CAST[5] = {3, 10, 11, 12, 13};  // the actor slots of cast members 1 to 5
constexpr uint32_t BLOCKS = 0x0609BD24u;           // the last blocks, events 2 and 1
constexpr uint32_t TOP = GT_STACK_TOP;
constexpr uint32_t FRAME = TOP - 16 - 152;  // R15 inside the director
constexpr uint32_t PANEL_C1 = k0::STORY_PANEL_TABLE + 4 * 3;

struct rig {
    guest_fixture f{&st082_module};
    std::map<uint32_t, uint32_t> result;  // the actor step's result per slot (default 0)
    uint32_t busy = 0, queue = 0, suppress = 0, player = 0;
    uint32_t spawned = SPAWNED, task = TASK;
    std::vector<call_rec> handed;  // the hand-overs to event 8's block and to the event-13 test
    bool blocks_live = true;       // the event-13 test hands on to the last blocks

    rig() {
        f.fill(REC, REC + 256, 0);
        f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
        f.fill(k0::STORY_SUBTASKS, k0::STORY_SUBTASKS + 128, 0);
        f.fill(k0::STORY_PANEL_TABLE, k0::STORY_PANEL_TABLE + 128, 0);
        f.fill(SLOT0_A, TASK + 0x200, 0);
        f.put32(k0::STORY_ACTORS + 0, SLOT0_A);
        f.put32(k0::STORY_ACTORS + 4 * 7, SLOT7_A);
        f.put32(k0::STORY_ACTORS + 4 * 8, SLOT8_A);
        f.put32(k0::STORY_ACTORS + 4 * 3, CAST1_A);
        for (uint32_t n = 0; n < 5; ++n) f.put32(game::FIXED_SLOTS + 4 * n, CAST[n]);
        f.put32(game::DISPLAY_EFFECT_PTR, EFFECT);
        f.put8(k0::STORY_EVENT, 0);
        f.put8(game::SPAWN + 1, 0x55);  // the spawn request's fields as another user left them
        f.put8(game::SPAWN + 5, 0x55);
        f.put8(game::SPAWN + 6, 0x55);
        f.put16(game::SPAWN + 8, 0x5555);
        f.put8(REC + 10, 6);
        f.put8(REC + 11, 0x40);  // past every script's last step
        f.stub(st082::F_0609C486, [this](sh2_ctx &c) {
            auto it = result.find(c.r[4]);
            c.r[0] = it == result.end() ? 0 : it->second;
        });
        f.stub(game::F_060624B0, [this](sh2_ctx &c) { c.r[0] = busy; });
        f.stub(game::F_06064C34, [this](sh2_ctx &c) { c.r[0] = queue; });
        f.stub(game::F_06062568, [this](sh2_ctx &c) { c.r[0] = suppress; });
        f.stub(game::F_06062588, [this](sh2_ctx &c) { c.r[0] = player; });
        f.stub(game::F_060620F6, [this](sh2_ctx &c) { c.r[0] = spawned; });
        f.stub(game::F_06061B94, [this](sh2_ctx &c) { c.r[0] = task; });
        for (uint32_t a :
             {game::F_060621BC, game::F_0606261A, game::F_060626F0, game::F_060625CC, game::F_06061C5E,
              game::F_06064B84, k0::F_06008714, k0::F_060086D4, k0::F_060089BA})
            f.stub(a);
        // The action reset leaves R3 = -1 and R5 = 0, as GAME.BIN's does.
        f.stub(game::F_0606C5F0, [](sh2_ctx &c) {
            c.r[3] = 0xFFFFFFFFu;
            c.r[5] = 0;
        });
        f.stub(st082::F_06099B48, [this](sh2_ctx &c) {
            handed.push_back(f.calls.back());
            pop_frame(c);
        });
        f.stub(st082::F_0609AEA2, [this](sh2_ctx &c) {
            handed.push_back(f.calls.back());
            if (!blocks_live) return pop_frame(c);
            c.r[3] = k0::STORY_EVENT;
            c.r[0] = (uint32_t)(int32_t)(int8_t)f.get8(k0::STORY_EVENT);
            c.t = c.r[0] == 2;
            sh2_call(&c, BLOCKS);
        });
    }
    // The director's common return.
    void pop_frame(sh2_ctx &c) {
        c.r[15] += 152;
        c.pr = f.get32(c.r[15]);
        for (int r = 8; r <= 10; ++r) c.r[r] = f.get32(c.r[15] + 4 * (r - 7));
        c.r[15] += 16;
        c.next = c.pr;
    }
    // One frame of the director from its head.
    void frame() {
        f.c.r[4] = REC;
        f.run(st082::F_060994E4);
    }
    // An entry inside the director: its frame as the head builds it (R10, R9, R8, PR pushed, the
    // locals zero but the record at +148 and the actor word at +144), the registers as the entry expects
    // them; it must come back to the caller with the frame popped.
    void inside(uint32_t addr, std::initializer_list<std::pair<int, uint32_t>> regs = {}, uint32_t actor = 0,
                bool t = false) {
        f.c.r[15] = TOP;
        f.c.pr = SH2_SENTINEL_PR;
        for (int r = 8; r <= 14; ++r) f.c.r[r] = GT_CANARY + r;
        for (int r : {10, 9, 8}) f.push_arg(f.c.r[r]);
        f.push_arg(f.c.pr);
        f.c.pr = 0xA5A50010u;
        for (int r : {8, 9, 10}) f.c.r[r] = 0xA5A50000u + r;
        f.c.r[15] -= 152;
        f.fill(f.c.r[15], f.c.r[15] + 148, 0);
        f.put32(f.c.r[15] + 148, REC);
        f.put32(f.c.r[15] + 144, actor);
        for (const auto &[r, v] : regs) f.c.r[r] = v;
        f.c.t = t ? 1 : 0;
        EXPECT_EQ(gt_hex(f.run_raw(addr)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(TOP));
        for (int r = 8; r <= 14; ++r) EXPECT_EQ(gt_hex(f.c.r[r]), gt_hex(GT_CANARY + r)) << "R" << r;
    }
    uint8_t cmd(uint32_t slot) const { return (uint8_t)f.get8(REC + 12 + slot); }
    uint32_t field(uint32_t off) const { return f.get32(REC + off); }
    uint32_t local(uint32_t off) const { return f.get32(FRAME + off); }
    size_t count(uint32_t a) const { return calls_to(f, a).size(); }
    // The actor steps made, as {slot, role}; each with R5 = the record.
    std::vector<std::pair<uint32_t, uint32_t>> steps() const {
        std::vector<std::pair<uint32_t, uint32_t>> v;
        for (const call_rec &c : calls_to(f, st082::F_0609C486)) {
            EXPECT_EQ(gt_hex(c.r[5]), gt_hex(REC));
            v.push_back({c.r[4], c.r[6]});
        }
        return v;
    }
    // The order in which the given services were called.
    std::vector<uint32_t> order(std::initializer_list<uint32_t> of) const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls)
            for (uint32_t a : of)
                if (c.addr == a) v.push_back(a);
        return v;
    }
};

}  // namespace dir_test
