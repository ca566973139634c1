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
constexpr uint32_t P = 1;  // the first fixed actor's slot

struct callee {
    uint32_t addr, pr;
    bool operator==(const callee &) const = default;
};
inline std::ostream &operator<<(std::ostream &o, const callee &c) {
    return o << gt_hex(c.addr) << "@" << gt_hex(c.pr);
}

struct rig {
    guest_fixture f{&st103_module};
    uint32_t suppressed = 0, present = 0, queued = 0;
    std::map<uint32_t, uint32_t> result;  // the script step's result by slot (else 0x100 + the slot)
    rig() {
        f.fill(REC, REC + 256, 0x11);
        f.fill(A, A + 320, 0);
        f.fill(B, B + 320, 0);
        f.fill(C, C + 16, 0x22);
        f.fill(S8, S8 + 320, 0);
        f.fill(k0::STORY_EVENT, k0::STORY_EVENT + 1, 0);
        for (uint32_t r : {CLEAR, FRAMING, APPLY, RESET, SUBTASK, CHAIN, END}) f.stub(r);
        f.stub(ALLOWED, [this](sh2_ctx &c) { c.r[0] = suppressed; });
        f.stub(COUNT, [this](sh2_ctx &c) { c.r[0] = present; });
        f.stub(SCRIPT,
               [this](sh2_ctx &c) { c.r[0] = result.count(c.r[4]) ? result[c.r[4]] : 0x100 + c.r[4]; });
        f.stub(game::F_06064C34, [this](sh2_ctx &c) { c.r[0] = queued; });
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
                       k0::F_060086D4, k0::F_060089BA, k0::F_06008714, game::F_060620F6})
        r.f.stub(a);
}
// The callees of the last run but the script steps.
inline std::vector<uint32_t> step_calls(const rig &r) {
    std::vector<uint32_t> v;
    for (const call_rec &k : r.f.calls)
        if (k.addr != SCRIPT) v.push_back(k.addr);
    return v;
}

}  // namespace st103_event
