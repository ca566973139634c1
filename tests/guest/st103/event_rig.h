// The rig of the event routine's tests: the record, the actors the heads and steps read, recorders for
// the services, the scene chain and the frame's end, and the script step answering by slot.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st103/module.h"
#include "guest/st103/st103.h"
#include "harness/guest_fixture.h"

namespace st103_event {

constexpr uint32_t REC = 0x060C3000u, A = 0x060C1000u, B = 0x060C1400u, C = 0x060C1800u, S8 = 0x060C1C00u;
constexpr uint32_t FRAME = GT_STACK_TOP - 20 - 156;  // R15 after the routine's pushes and its 156 bytes
constexpr uint32_t CHAIN = st103::F_0609AF38, END = st103::F_0609AEF2, SCRIPT = st103::F_0609CD60;
constexpr uint32_t CLEAR = game::F_060621BC, FRAMING = game::F_0606261A, APPLY = game::F_060626F0;
constexpr uint32_t ALLOWED = game::F_06062568, COUNT = game::F_0606352A, RESET = game::F_0606C5F0;
constexpr uint32_t SUBTASK = game::F_06061C5E;
constexpr uint32_t P = 3;  // the first fixed actor's slot (the others follow it)

struct callee {
    uint32_t addr, pr;
    bool operator==(const callee &) const = default;
};
inline std::ostream &operator<<(std::ostream &o, const callee &c) {
    return o << gt_hex(c.addr) << "@" << gt_hex(c.pr);
}

struct rig {
    guest_fixture f{&st103_module};
    uint32_t suppressed = 0, present = 0, queued = 0, current = 0;
    std::map<uint32_t, uint32_t> result;  // the script step's result by slot (else 0x100 + the slot)
    explicit rig(bool stub_chain = true) {
        f.fill(REC, REC + 256, 0x11);
        f.fill(A, A + 320, 0);
        f.fill(B, B + 320, 0);
        f.fill(C, C + 16, 0x22);
        f.fill(S8, S8 + 320, 0);
        f.fill(k0::STORY_EVENT, k0::STORY_EVENT + 1, 0);
        for (uint32_t r : {CLEAR, FRAMING, APPLY, RESET, SUBTASK, END}) f.stub(r);
        if (stub_chain) f.stub(CHAIN);
        f.stub(ALLOWED, [this](sh2_ctx &c) { c.r[0] = suppressed; });
        f.stub(COUNT, [this](sh2_ctx &c) { c.r[0] = present; });
        f.stub(SCRIPT,
               [this](sh2_ctx &c) { c.r[0] = result.count(c.r[4]) ? result[c.r[4]] : 0x100 + c.r[4]; });
        f.stub(game::F_06064C34, [this](sh2_ctx &c) { c.r[0] = queued; });
        f.stub(game::F_06064C3E, [this](sh2_ctx &c) { c.r[0] = current; });
        for (uint32_t k = 0; k < 5; ++k) f.put32(game::FIXED_SLOTS + 4 * k, P + k);
        f.put32(k0::STORY_ACTORS + 4 * P, A);
        f.put32(k0::STORY_ACTORS + 4 * 7, B);
        f.put32(k0::STORY_ACTORS + 4 * 8, S8);
        f.put32(k0::STORY_PANEL_TABLE + 4 * P, C);
        f.c.r[4] = REC;
    }
    void state(uint8_t s) { f.put8(REC + 10, s); }
    void run(uint32_t entry = st103::F_060994F4) { f.run_raw(entry); }
    std::vector<callee> callees() const {
        std::vector<callee> v;
        for (const call_rec &c : f.calls)
            if (c.addr != SCRIPT) v.push_back({c.addr, c.pr});
        return v;
    }
    // The routine's frame as the dispatch leaves it, for the entries inside it.
    void frame() {
        f.c.r[15] = FRAME;
        f.put32(FRAME + 152, REC);
    }
    uint32_t last() const { return f.calls.back().addr; }
};

// A field of guest memory and the value a row expects there.
struct field {
    uint32_t addr;
    uint8_t width;
    uint32_t value;
};
inline void expect_fields(const guest_fixture &f, const std::vector<field> &fields) {
    for (const field &d : fields) {
        const uint32_t v = d.width == 1 ? f.get8(d.addr) : d.width == 2 ? f.get16(d.addr) : f.get32(d.addr);
        EXPECT_EQ(gt_hex(v), gt_hex(d.value)) << gt_hex(d.addr);
    }
}
inline field command_of(uint32_t n, uint32_t v) {
    return {REC + 12 + n, 1, v};
}
inline field param_of(uint32_t n, uint32_t v) {
    return {REC + 80 + 4 * n, 4, v};
}

// Scene 8 running at step `step`, whose table entry is d; the advance, the frame's end and the services
// the steps call are recorders.
inline void scene8_at(rig &r, uint8_t step, int16_t d) {
    r.state(7);
    r.f.put8(k0::STORY_EVENT, 8);
    r.f.put8(REC + 11, step);
    r.f.put16(st103::SCENE8_STEPS + 2 * step, (uint16_t)d);
    for (uint32_t a : {st103::F_0609AE32, END, game::F_06064B84, k0::F_0600D692, k0::F_06009976,
                       k0::F_060086D4, k0::F_060089BA, k0::F_06008714, game::F_060620F6, k0::F_060087F4,
                       game::F_06064BD6, game::F_060625CC, game::F_06061B94})
        r.f.stub(a);
}
// The callees of the last run but the script steps.
inline std::vector<uint32_t> step_calls(const rig &r) {
    std::vector<uint32_t> v;
    for (const call_rec &k : r.f.calls)
        if (k.addr != SCRIPT) v.push_back(k.addr);
    return v;
}

// Scene 8's steps as tables.
constexpr uint32_t ADV = st103::F_0609AE32, MSG = game::F_06064B84, QUEUE = game::F_06064C34;
constexpr uint32_t SHIFT = k0::F_0600D692, DECODE = k0::F_06009976, LEVEL = k0::F_060086D4;
constexpr uint32_t PAUSE = k0::F_060089BA, TRACK = k0::F_06008714, SPAWN = game::F_060620F6;
constexpr uint32_t BLOCK = FRAME + 124;
constexpr uint32_t OUT = k0::COLOURS, BASE = k0::COLOURS_BASE, SECOND = k0::COLOURS_THIRD;

inline const int16_t D[] = {80,   144,  236,  326,  466,  610,  684,  802,  952,  1386, 1686,
                            1774, 1986, 2134, 2266, 2526, 2688, 2778, 2898, 2944, 3278, 3518,
                            3650, 3744, 3812, 3926, 4026, 4094, 4182, 4360, 4574};  // the image's table

struct row {
    const char *name;
    uint8_t step;
    std::function<void(rig &)> setup;
    std::vector<uint32_t> calls;  // besides the script steps, the exit last
    uint32_t adv;                 // the advance's step when it leaves through the advance
    std::vector<field> fields;
};

// A scene-8 step's row: the step, its set-up, the callees (the script steps aside, the exit last), the
// advance's step where it leaves through the advance, and the fields it leaves.
// The results of slots 12, 11, 10 and 7 (the script step's answers).
inline std::function<void(rig &)> results(uint32_t r12, uint32_t r11, uint32_t r10, uint32_t r7,
                                          std::function<void(rig &)> more = nullptr) {
    return [=](rig &r) {
        r.result[12] = r12, r.result[11] = r11, r.result[10] = r10, r.result[7] = r7;
        if (more) more(r);
    };
}
inline std::function<void(rig &)> counter(uint32_t v, std::function<void(rig &)> more = nullptr) {
    return [=](rig &r) {
        r.f.put32(REC + 52, v);
        if (more) more(r);
    };
}
// The colour-shift block as a call left it: deltas of -v, `count` colours from src to dst.
inline std::vector<field> block(uint32_t v, uint32_t count, uint32_t src, uint32_t dst) {
    const uint32_t d = (0u - v) & 0xFFFF;
    return {{BLOCK, 2, d},         {BLOCK + 2, 2, d},   {BLOCK + 4, 2, d},
            {BLOCK + 6, 2, count}, {BLOCK + 8, 4, src}, {BLOCK + 12, 4, dst}};
}
inline std::vector<field> cat(std::vector<field> a, const std::vector<field> &b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
inline const uint32_t LAST_SRC = SECOND + 2 * 1536, LAST_DST = OUT + 2 * 1792;

inline void run_rows(const std::vector<row> &rows) {
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        scene8_at(r, w.step, D[w.step]);
        r.f.fill(FRAME + 60, FRAME + 140, 0x33);
        w.setup(r);
        r.run();
        EXPECT_EQ(step_calls(r), w.calls);
        if (w.adv != 0) {
            EXPECT_EQ(r.f.calls.back().r[0], w.adv);
            EXPECT_EQ(gt_hex(r.f.calls.back().r[2]), gt_hex(REC));
        }
        expect_fields(r.f, w.fields);
    }
}

}  // namespace st103_event
