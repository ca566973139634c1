/*
 * Gives a test one guest routine to run on memory and registers it controls, and records what the
 * routine calls and changes. The runtime accepts only plain function pointers, so stubs and hooks
 * find their fixture through one global pointer, and each stub gets a trampoline that knows its
 * own index. A run clears the logs, saves registers and RAM, and makes the call; the stubs, misses
 * and resumes report back into the fixture meanwhile. The comparisons afterwards use the state
 * saved by the latest run.
 */
#include "harness/guest_fixture.h"

#include <gtest/gtest.h>
#include <stdio.h>

#include <array>
#include <utility>

namespace {

// The fixture that stubs and hooks report to; null when none is alive.
guest_fixture *g_cur;

// The upper limit on different stubbed addresses in one fixture, since each needs a function of
// its own.
constexpr int kTrampolines = 512;
// N is the position in stubs_, fixed at compile time, because a plain function pointer cannot
// carry data.
template <int N> void trampoline(sh2_ctx *c) {
    g_cur->on_stub(N, c);
}
// Expands the sequence 0 to 511 into an array in which element i is the trampoline for index i.
template <int... N> constexpr auto make_trampolines(std::integer_sequence<int, N...>) {
    return std::array<sh2_fn, sizeof...(N)>{&trampoline<N>...};
}
const auto g_trampolines = make_trampolines(std::make_integer_sequence<int, kTrampolines>{});

int miss_hook(sh2_ctx *c, uint32_t target) {
    return g_cur ? g_cur->on_miss(c, target) : 0;
}
int resume_hook(sh2_ctx *c, uint32_t pc) {
    return g_cur ? g_cur->on_resume(c, pc) : 0;
}

}  // namespace

std::string gt_hex(uint32_t v) {
    // Eight digits with leading zeros, so 0x2A becomes 0000002A; failed comparisons of these
    // strings then show addresses in hex.
    char b[16];
    snprintf(b, sizeof b, "%08X", v);
    return b;
}

guest_fixture::guest_fixture(const sh2_module *m) {
    // The reset comes first because it empties the slots that the table installation below fills.
    sh2_test_reset();
    sh2_trace_bus = sh2_trace_resume = sh2_trace_overlay = sh2_profile = 0;
    g_cur = this;
    sh2_test_on_miss = miss_hook;
    sh2_test_on_resume = resume_hook;
    if (m) sh2_test_install(m);
    for (int n = 0; n < 15; ++n) c.r[n] = GT_CANARY + n;
    c.r[15] = GT_STACK_TOP;
    c.pr = SH2_SENTINEL_PR;
}

guest_fixture::~guest_fixture() {
    sh2_test_reset();
    // Clears the pointer only if it still refers to this fixture.
    if (g_cur == this) g_cur = nullptr;
}

void guest_fixture::stub(uint32_t addr, std::function<void(sh2_ctx &)> action) {
    // A stub set again writes its recorder into the slot again: the slot may have been given other code
    // since (a table function put back, a slot emptied), and the new action must take effect.
    for (size_t i = 0; i < stubs_.size(); ++i)
        if (stubs_[i].addr == addr) {
            // The stub keeps its index, so the trampoline that belongs to it stays the same.
            stubs_[i].action = std::move(action);
            sh2_override(addr, g_trampolines[i]);
            return;
        }
    if (stubs_.size() >= (size_t)kTrampolines) {
        ADD_FAILURE() << "too many stubs in one fixture";
        return;
    }
    stubs_.push_back({addr, std::move(action)});
    // Stubs are never removed, so the index given here stays valid for the fixture's life.
    sh2_override(addr, g_trampolines[stubs_.size() - 1]);
}

void guest_fixture::stub_ret(uint32_t addr, uint32_t r0) {
    stub(addr, [r0](sh2_ctx &x) { x.r[0] = r0; });
}

// Calling it again replaces the script and restarts the count. With two values, the third draw is
// reported as a failure and leaves R0 as it was.
void guest_fixture::random_script(std::initializer_list<uint32_t> values) {
    script_.assign(values.begin(), values.end());
    script_pos_ = 0;
    draws_ = 0;
    stub(0x06012336u, [this](sh2_ctx &x) {
        ++draws_;
        if (script_pos_ < script_.size())
            x.r[0] = script_[script_pos_++];
        else
            ADD_FAILURE() << "random draw " << draws_ << " beyond the script";
    });
}

void guest_fixture::allow_miss(uint32_t addr) {
    allowed_.push_back(addr);
}

void guest_fixture::put8(uint32_t a, uint32_t v) {
    sh2_bus_wr8(a, v);
}
void guest_fixture::put16(uint32_t a, uint32_t v) {
    sh2_bus_wr16(a, v);
}
void guest_fixture::put32(uint32_t a, uint32_t v) {
    sh2_bus_wr32(a, v);
}
void guest_fixture::put_bytes(uint32_t a, const std::vector<uint8_t> &bytes) {
    for (uint8_t b : bytes) sh2_bus_wr8(a++, b);
}
uint32_t guest_fixture::get8(uint32_t a) const {
    return sh2_bus_rd8(a);
}
uint32_t guest_fixture::get16(uint32_t a) const {
    return sh2_bus_rd16(a);
}
uint32_t guest_fixture::get32(uint32_t a) const {
    return sh2_bus_rd32(a);
}
std::vector<uint8_t> guest_fixture::get_bytes(uint32_t a, uint32_t n) const {
    std::vector<uint8_t> v(n);
    for (uint32_t i = 0; i < n; ++i) v[i] = (uint8_t)sh2_bus_rd8(a + i);
    return v;
}
void guest_fixture::fill(uint32_t lo, uint32_t hi, uint8_t v) {
    for (uint32_t a = lo; a < hi; ++a) sh2_bus_wr8(a, v);
}
void guest_fixture::push_arg(uint32_t v) {
    c.r[15] -= 4;
    sh2_bus_wr32(c.r[15], v);
}

// Copies both banks in full, so a snapshot does not follow later writes.
ram_snapshot guest_fixture::snap() const {
    return {std::vector<uint8_t>(sh2_wramh, sh2_wramh + sizeof sh2_wramh),
            std::vector<uint8_t>(sh2_wraml, sh2_wraml + sizeof sh2_wraml)};
}

void guest_fixture::log_call(uint32_t addr, sh2_ctx *x) {
    call_rec rec{};
    rec.addr = addr;
    for (int i = 0; i < 16; ++i) rec.r[i] = x->r[i];
    rec.pr = x->pr;
    // The record is stored before the hook runs, so it shows the registers as the callee received
    // them even if the hook changes them. The reference passed to the hook is good only during
    // that call, as a later push may move the records.
    calls.push_back(rec);
    if (on_callee) on_callee(*x, calls.back());
}

void guest_fixture::on_stub(int index, sh2_ctx *x) {
    x->next = x->pr;
    if (calls.size() >= GT_CALL_BUDGET) {
        budget_hit_ = true;
        // A NEXT that is not PR makes a caller that checks its return leave through the resume
        // path, which breaks an endless calling loop. It differs by one from the value the
        // contract check uses.
        x->next = GT_BAD_RETURN + 1;
        return;
    }
    log_call(stubs_[index].addr, x);
    if (x->next != x->pr) return;  // the contract hook chose another return
    if (stubs_[index].action) stubs_[index].action(*x);
}

int guest_fixture::on_miss(sh2_ctx *x, uint32_t target) {
    x->next = x->pr;
    if (calls.size() >= GT_CALL_BUDGET) {
        budget_hit_ = true;
        x->next = GT_BAD_RETURN + 1;
        return 1;
    }
    // Logged before the permission test, so allowed misses appear in the list too.
    misses.push_back(target);
    bool ok = any_miss_;
    for (uint32_t a : allowed_) ok = ok || a == target;
    if (!ok)
        ADD_FAILURE() << "[guest test] call to " << gt_hex(target)
                      << " reached no native function: the game would run it in the interpreter "
                         "(stub it, or allow the miss)";
    // R0 keeps its value here, unlike after a neutral stub.
    log_call(target, x);
    return 1;
}

int guest_fixture::on_resume(sh2_ctx *x, uint32_t pc) {
    resumes.push_back(pc);
    x->next = SH2_SENTINEL_PR;  // ends the run: the rest would be the interpreter's work
    return 1;
}

// Does its own logging with address 0, as it serves many slots and has no index to look up. It
// also works with no fixture alive, when it only returns to PR.
void gt_neutral(sh2_ctx *c) {
    c->next = c->pr;
    if (!g_cur) return;
    if (g_cur->calls.size() >= GT_CALL_BUDGET) {
        c->next = GT_BAD_RETURN + 1;
        return;
    }
    call_rec rec{};
    for (int i = 0; i < 16; ++i) rec.r[i] = c->r[i];
    rec.pr = c->pr;
    g_cur->calls.push_back(rec);
    if (g_cur->on_callee) g_cur->on_callee(*c, g_cur->calls.back());
    // R0 is cleared only on a normal return, so a hook that redirected NEXT finds the registers
    // untouched.
    if (c->next == c->pr) c->r[0] = 0;
}

uint32_t guest_fixture::run_raw(uint32_t addr) {
    g_cur = this;
    // Only the logs of the previous run are dropped; stubs, allowed misses and the random script
    // carry over.
    calls.clear();
    misses.clear();
    resumes.clear();
    budget_hit_ = false;
    // Both copies are taken after the test has prepared memory and registers, so its own writes do
    // not count as changes made by the routine.
    entry = c;
    before_ = snap();
    if (!sh2_slot_fn(addr)) {
        ADD_FAILURE() << "[guest test] entry " << gt_hex(addr)
                      << " has no native function: the game runs it in the interpreter from the "
                         "kernel image, and this test cannot";
        return c.next;
    }
    // A recorder whose slot was written behind the fixture (a table function put back, the slot
    // emptied) would let the code it stands for run unseen.
    for (size_t i = 0; i < stubs_.size(); ++i)
        if (sh2_slot_fn(stubs_[i].addr) != g_trampolines[i])
            ADD_FAILURE() << "[guest test] the stub of " << gt_hex(stubs_[i].addr)
                          << " is no longer in its slot (the slot was written after the stub was set): "
                             "set the stub again after that write";
    sh2_call(&c, addr);
    // Reported once after the run, because the stubs merely stop the calls when the limit is
    // reached.
    if (budget_hit_)
        ADD_FAILURE() << "[guest test] " << gt_hex(addr) << " made more than " << GT_CALL_BUDGET
                      << " calls: stopped";
    return c.next;
}

uint32_t guest_fixture::run(uint32_t addr) {
    uint32_t next = run_raw(addr);
    // Compared with the saved entry registers, not the constructor's values, so a test may set PR
    // or R8 to R15 itself.
    EXPECT_EQ(gt_hex(next), gt_hex(entry.pr)) << "entry " << gt_hex(addr) << " must return to PR";
    for (int n = 8; n <= 15; ++n) {
        if (!(may_change & (1u << n))) {
            EXPECT_EQ(gt_hex(c.r[n]), gt_hex(entry.r[n])) << "entry " << gt_hex(addr) << " changed R" << n;
        }
    }
    return next;
}

// Before the first run the saved banks are empty and the result is empty. Index 0x100 in the first
// bank is reported as address 0x06000100.
std::vector<ram_change> guest_fixture::changes() const {
    std::vector<ram_change> out;
    for (uint32_t i = 0; i < sizeof sh2_wramh; ++i)
        if (before_.hi.size() && sh2_wramh[i] != before_.hi[i])
            out.push_back({0x06000000u + i, before_.hi[i], sh2_wramh[i]});
    for (uint32_t i = 0; i < sizeof sh2_wraml; ++i)
        if (before_.lo.size() && sh2_wraml[i] != before_.lo[i])
            out.push_back({0x00200000u + i, before_.lo[i], sh2_wraml[i]});
    return out;
}

void guest_fixture::expect_ram_only(std::initializer_list<ram_range> allowed) const {
    expect_ram_only(std::vector<ram_range>(allowed));
}

void guest_fixture::expect_ram_only(const std::vector<ram_range> &allowed) const {
    // The window hangs below the R15 of the run, not below the fixed stack top. With R15 =
    // 0x060FE000 it covers 0x060FDC00 to 0x060FDFFF; arguments pushed earlier lie above it and are
    // not covered.
    uint32_t top = entry.r[15];
    int shown = 0;
    size_t stray = 0;
    for (const ram_change &ch : changes()) {
        bool ok = ch.addr < top && ch.addr >= top - GT_STACK_SCRATCH;
        for (const ram_range &r : allowed) ok = ok || (ch.addr >= r.lo && ch.addr < r.hi);
        if (ok) continue;
        ++stray;
        // Details are printed for the first eight bytes only; the total follows when there are
        // more.
        if (shown++ < 8)
            ADD_FAILURE() << "stray write at " << gt_hex(ch.addr) << ": " << (int)ch.before << " -> "
                          << (int)ch.after;
    }
    if (stray > 8) ADD_FAILURE() << stray << " stray bytes in all";
}
