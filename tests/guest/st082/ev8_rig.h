// The event-8 scene under test: the frame hook's frame on the test stack (R10, R9, R8 and PR pushed,
// 152 bytes of locals, the record at +148), the event record, the actor table and every callee a
// recorder (the command step answering per slot, the message queue and the current message by the rig's
// fields). The next event's test pops the frame and returns, as the hook's end does.
#pragma once
#include <gtest/gtest.h>
#include <stdint.h>

#include <map>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st082/module.h"
#include "guest/st082/st082.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"
#include "st082_rig.h"

namespace ev8 {

constexpr sh2_saves SAVES{10, 9, 8, SH2_PR};  // the frame hook's saves, in push order
constexpr uint32_t EV = 0x060C4000u;          // the event record
constexpr uint32_t ACT0 = 0x060C6000u, ACT_SIZE = 0x200u;
constexpr uint32_t TASK = 0x060CA000u;               // the status panel task of step 30
constexpr uint32_t FRAME = GT_STACK_TOP - 16 - 152;  // R15 inside the hook
constexpr uint32_t C1 = 3;                           // the leader's slot
constexpr uint32_t PICTURES = st082::EXTRA_FILE;
// The step table's offsets as the stage's file holds them.
constexpr int16_t OFFSETS[31] = {0x50,  0x90,  0xEC,  0x146, 0x1D2,  0x262,  0x2AA, 0x31E,
                                 0x3B4, 0x562, 0x68A, 0x6E2, 0x7B2,  0x846,  0x8C6, 0x9C6,
                                 0xA68, 0xAC2, 0xB36, 0xB64, 0xCAE,  0xD9E,  0xE1E, 0xE7C,
                                 0xEC0, 0xF32, 0xF96, 0xFDA, 0x1032, 0x10E4, 0x11BA};
// The cast slot words: the leader in slot 3, roles 2 to 5 in slots 4, 5, 6 and 13.
constexpr uint32_t CAST[5] = {C1, 4, 5, 6, 13};

inline uint32_t actor(uint32_t s) {
    return ACT0 + s * ACT_SIZE;
}

// The hook's end: the 152 bytes of locals dropped, PR and R8 to R10 popped, rts.
inline void hook_end(sh2_ctx &c) {
    c.r[15] += 152;
    pop_saves(&c, SAVES);
    c.next = c.pr;
}

// One shift of colours as the block said at the call.
struct shift {
    int16_t d;
    uint16_t n;
    uint32_t src, dst;
    bool operator==(const shift &) const = default;
};

struct rig {
    guest_fixture f;
    std::map<uint32_t, uint32_t> result;  // the command step's answer per slot (default 0)
    uint32_t head = 0;                    // game_06064C34: the queue's head
    uint32_t current = 0;                 // game_06064C3E: the current message word
    std::vector<uint32_t> order;          // the callees in call order (command steps left out)
    std::vector<shift> shifts;
    std::vector<uint32_t> levels;
    bool ended = false;  // the next event's test was reached

    explicit rig(const sh2_module *m = &st082_module) : f(m) {
        st082_runtime(f);
        f.stub(st082::F_0609C486, [this](sh2_ctx &c) {
            auto it = result.find(c.r[4]);
            c.r[0] = it == result.end() ? 0 : it->second;
            clobber(c);
        });
        f.stub(game::F_06064C34, [this](sh2_ctx &c) {
            note(game::F_06064C34);
            c.r[0] = head;
            clobber(c);
        });
        f.stub(game::F_06064C3E, [this](sh2_ctx &c) {
            note(game::F_06064C3E);
            c.r[0] = current;
            clobber(c);
        });
        f.stub(k0::F_0600D692, [this](sh2_ctx &c) {
            note(k0::F_0600D692);
            const uint32_t b = c.r[4];
            EXPECT_EQ(f.get16(b), f.get16(b + 2));
            EXPECT_EQ(f.get16(b), f.get16(b + 4));
            shifts.push_back(
                {(int16_t)f.get16(b), (uint16_t)f.get16(b + 6), f.get32(b + 8), f.get32(b + 12)});
            clobber(c);
        });
        f.stub(k0::F_060086D4, [this](sh2_ctx &c) {
            note(k0::F_060086D4);
            EXPECT_EQ(c.r[4], c.r[5]) << "both sides at one level";
            levels.push_back(c.r[4]);
            clobber(c);
        });
        f.stub(k0::F_0601BBBC, [this](sh2_ctx &c) {
            c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4];
            clobber(c);
        });
        f.stub(game::F_06061B94, [this](sh2_ctx &c) {
            note(game::F_06061B94);
            c.r[0] = TASK;
            clobber(c);
        });
        for (uint32_t a : {game::F_06064B84, game::F_06064BD6, game::F_060620F6, game::F_060621BC,
                           game::F_0606261A, game::F_060625CC, k0::F_06008714, k0::F_060087F4, k0::F_060089BA,
                           k0::F_06009976, k0::F_06005CB2, k0::F_06010E68})
            f.stub(a, [this, a](sh2_ctx &c) {
                note(a);
                c.r[0] = 0;
                clobber(c);
            });
        f.stub(st082::F_0609AEA2, [this](sh2_ctx &c) {
            ended = true;
            hook_end(c);
        });
        f.fill(EV, EV + 256, 0);
        f.fill(ACT0, ACT0 + 16 * ACT_SIZE, 0);
        f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
        for (uint32_t s : {0u, 1u, 2u, 7u, 8u, C1}) place(s);
        for (uint32_t k = 0; k < 5; ++k) f.put32(game::FIXED_SLOTS + 4 * k, CAST[k]);
        for (int k = 0; k < 31; ++k) f.put16(st082::EV8_STEPS + 2 * k, (uint16_t)OFFSETS[k]);
        f.put8(k0::STORY_EVENT, 8);
        f.put8(k0::STORY_NEXT, 30);
        for (uint32_t k = 1; k <= 3; ++k) f.put32(PICTURES + 4 * k, 0x1000u * k);
    }
    void note(uint32_t a) { order.push_back(a); }
    // A callee leaves R1 to R7 as it likes: the routine must not rely on them after a call.
    static void clobber(sh2_ctx &c) {
        for (int n = 1; n <= 7; ++n) c.r[n] = 0xDEAD0000u + (uint32_t)n;
    }
    void place(uint32_t s) { f.put32(k0::STORY_ACTORS + 4 * s, actor(s)); }
    void clear_log() {
        order.clear();
        shifts.clear();
        levels.clear();
        ended = false;
    }
    // One run from `addr` inside the hook with the frame as the prologue leaves it; the next event's
    // test must be reached with the frame intact, and the hook's end returns to its caller.
    void run(uint32_t addr) {
        clear_log();
        f.c.r[15] = FRAME;
        f.put32(FRAME + 148, EV);
        f.put32(FRAME + 152, SH2_SENTINEL_PR);
        for (uint32_t k = 0; k < 3; ++k) f.put32(FRAME + 156 + 4 * k, GT_CANARY + 8 + k);
        f.c.pr = 0x0BAD0001u;
        const uint32_t next = f.run_raw(addr);
        EXPECT_TRUE(ended) << "the next event's test is reached";
        EXPECT_EQ(gt_hex(next), gt_hex(SH2_SENTINEL_PR)) << "the hook's end returns to its caller";
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP)) << "the frame is released";
        for (uint32_t k = 0; k < 3; ++k)
            EXPECT_EQ(gt_hex(f.c.r[8 + k]), gt_hex(GT_CANARY + 8 + k)) << "R" << 8 + k;
        for (uint32_t k = 11; k <= 14; ++k) EXPECT_EQ(gt_hex(f.c.r[k]), gt_hex(f.entry.r[k])) << "R" << k;
    }
    // One frame of the script at step `step` (the pass entered after role 3's step).
    void frame_at(uint8_t step) {
        f.put8(EV + 11, step);
        f.c.r[0] = 0x77;
        run(st082::F_06099B48);
    }
    void frame() {
        f.c.r[0] = 0x77;
        run(st082::F_06099B48);
    }
    uint32_t fw(uint32_t off) const { return f.get32(FRAME + off); }
    uint8_t cmd(uint32_t s) const { return (uint8_t)f.get8(EV + 12 + s); }
    uint32_t param(uint32_t s) const { return f.get32(EV + 80 + 4 * s); }
    uint8_t step() const { return (uint8_t)f.get8(EV + 11); }
    uint32_t ev32(uint32_t off) const { return f.get32(EV + off); }
    void set32(uint32_t off, uint32_t v) { f.put32(EV + off, v); }
    size_t count(uint32_t addr) const { return calls_to(f, addr).size(); }
    // The slots and roles the command steps of the last run were given, in order.
    std::vector<std::pair<uint32_t, uint32_t>> stepped() const {
        std::vector<std::pair<uint32_t, uint32_t>> v;
        for (const call_rec &r : calls_to(f, st082::F_0609C486)) {
            EXPECT_EQ(gt_hex(r.r[5]), gt_hex(EV));
            v.push_back({r.r[4], r.r[6]});
        }
        return v;
    }
    std::vector<uint32_t> messages() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : calls_to(f, game::F_06064B84)) v.push_back(r.r[4]);
        return v;
    }
    // The calls of the last run but the command steps', the queue's and the colour shifts'.
    std::vector<uint32_t> actions() const {
        std::vector<uint32_t> v;
        for (uint32_t a : order)
            if (a != game::F_06064C34 && a != k0::F_0600D692 && a != game::F_06064C3E) v.push_back(a);
        return v;
    }
};

}  // namespace ev8
