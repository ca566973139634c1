// A translated-style guest call through the slot table, with the return check.
#include <benchmark/benchmark.h>

#include "runtime/sh2.h"
#include "runtime/sh2_unit.h"

namespace {

// A callee that only returns: what remains is the protocol itself.
__attribute__((noinline)) void empty_leaf(sh2_ctx *c) {
    RTS(c);
}
// A callee that does a little work on the context, which chains the calls through memory.
__attribute__((noinline)) void leaf(sh2_ctx *c) {
    c->r[0] += c->r[4];
    RTS(c);
}

// A caller as translated code writes it: for each call PR = return address, slot call, NEXT check.
constexpr int kCallsPerCaller = 8;
__attribute__((noinline)) void caller(sh2_ctx *c) {
    GCALL(c, c->r[5], 0x06001006);
    GCALL(c, c->r[5], 0x0600100E);
    GCALL(c, c->r[5], 0x06001016);
    GCALL(c, c->r[5], 0x0600101E);
    GCALL(c, c->r[5], 0x06001026);
    GCALL(c, c->r[5], 0x0600102E);
    GCALL(c, c->r[5], 0x06001036);
    GCALL(c, c->r[5], 0x0600103E);
    c->r[1] += kCallsPerCaller;
}

void BM_SlotCallWithNextCheck(benchmark::State &state) {
    sh2_test_reset();
    sh2_ftab_h[sh2_slot_index(0x06002000)] = state.range(0) ? leaf : empty_leaf;
    sh2_ctx c{};
    c.r[4] = 1;
    c.r[5] = 0x06002000;  // a computed target, as most guest calls through a register are
    for (auto _ : state) {
        caller(&c);
        benchmark::ClobberMemory();
    }
    if (c.r[1] != (state.range(0) ? c.r[0] : state.iterations() * kCallsPerCaller))
        state.SkipWithError("the calls did not come back");
    state.SetItemsProcessed(state.iterations() * kCallsPerCaller);
}
BENCHMARK(BM_SlotCallWithNextCheck)->ArgName("callee_works")->Arg(0)->Arg(1);

}  // namespace
