// GAME.BIN's shared engine bodies under its address map: eight frames of four walking actors, each
// frame of an actor its pad read with the input buffer, the standard command recognisers, the facing,
// the walk setter, the motion step, the frame advance and load of its animation and its boxes into the
// five lists, every routine native (the pad copy and the sound request are host stand-ins). Each
// iteration starts from the same records.
#include <benchmark/benchmark.h>
#include <string.h>

#include <vector>

#include "guest/game/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/m_0krnl/module.h"
#include "runtime/sh2.h"

namespace {

constexpr int kActors = 4, kFrames = 8;
constexpr uint32_t PARAMS = 0x060B0000, ANIM = 0x060B0100, BOXT = 0x060B0400;
constexpr uint32_t MOTION_TABLE = 0x06069458, COMMANDS_1 = 0x06092DCA, BOX_REQUEST = 0x06097928;
constexpr uint32_t VARS = 0x060946F0, VARS_END = 0x06098000;

uint32_t actor(int k) {
    return k0::TASKS + k0::TASK_SIZE * (32 + 4 * (uint32_t)k);
}

int g_frame, g_misses;

void put_bytes(uint32_t a, std::initializer_list<uint8_t> b) {
    for (uint8_t v : b) sh2_bus_wr8(a++, v);
}

// The pad copy: the right button held from the first frame on.
void pad_copy(sh2_ctx *c) {
    const uint32_t to = sh2_bus_rd32(c->r[15]);
    sh2_bus_wr16(to, 0);
    sh2_bus_wr16(to + 2, 0x80);
    sh2_bus_wr16(to + 4, g_frame == 0 ? 0x80 : 0);
    sh2_bus_wr16(to + 6, g_frame == 0 ? 0x80 : 0);
    sh2_return(c);
}
void sound(sh2_ctx *c) {
    sh2_return(c);
}
int count_miss(sh2_ctx *, uint32_t) {
    ++g_misses;
    return 0;
}

void set_up() {
    sh2_test_reset();
    const sh2_func_entry *resident[] = {m_0krnl_funcs, nullptr};
    sh2_install_tables(resident);
    sh2_test_install(&game_module);
    *sh2_slot(k0::F_06007D22) = pad_copy;
    *sh2_slot(k0::F_060082B4) = sound;
    ++sh2_slot_gen;
    sh2_test_on_miss = count_miss;
    for (int k = 0; k < kActors; ++k) {
        const uint32_t A = actor(k);
        sh2_bus_wr16(A, 4);
        sh2_bus_wr16(A + 2, 1);
        sh2_bus_wr32(k0::STORY_ACTORS + 4 * (uint32_t)k, A);
        sh2_bus_wr32(A + 76, ANIM);
        sh2_bus_wr8(A + 86, 16);
        sh2_bus_wr8(A + 92, (uint32_t)(k % 3));
        sh2_bus_wr32(A + 100, BOXT);
        sh2_bus_wr8(A + 116, 0xFF);
        sh2_bus_wr32(A + 124, 0x00640000u + 0x00200000u * (uint32_t)k);
        sh2_bus_wr32(A + 132, 0x00600000);
        for (uint32_t f = 164; f <= 168; f += 2) sh2_bus_wr16(A + f, 0x100);
        sh2_bus_wr32(A + 208, PARAMS);
        sh2_bus_wr8(A + 262, 1);
        sh2_bus_wr8(A + 263, 1);
    }
    sh2_bus_wr32(PARAMS + 4, 0x00018000);  // walking speed 1.5
    sh2_bus_wr16(MOTION_TABLE + 2, 0x3C);  // motion modes 1 and 7 run in the step
    sh2_bus_wr16(MOTION_TABLE + 14, 0x54);
    put_bytes(COMMANDS_1, {0, 8, 0, 1, 0, 1, 0, 0});
    for (uint32_t k = 0; k < 128; ++k) sh2_bus_wr16(ANIM + 2 * k, 0x100);
    put_bytes(ANIM + 0x100,
              {0x00, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0x80, 0, 1, 2, 5, 0, 0, 0, 0, 2, 0xFF, 0xFD});
    sh2_bus_wr16(BOXT, 4);
    sh2_bus_wr16(BOXT + 2, 4);
    put_bytes(BOXT + 4,
              {0x78, 0x11, 0x01, 0x02, 0x03, 0x04, 3, 6,  7,  8, 9, 0x0A, 0x0B, 0x0C, 1, 10, 20,   8,
               0,    16,   0xFF, 0xD8, 0,    0,    1, 12, 30, 8, 0, 0,    0xFF, 0xE2, 0, 0,  0x85, 14,
               32,   8,    0,    0,    0xFF, 0xE0, 0, 0,  1,  6, 6, 8,    0,    0,    0, 0,  0,    0});
}

void run(sh2_ctx *c, uint32_t addr, uint32_t r4) {
    c->r[4] = r4;
    sh2_run_guest(c, addr);
}

void actor_frame(sh2_ctx *c, uint32_t A) {
    run(c, 0x0606CEA6, A);                                 // pad read with the input buffer
    run(c, 0x0606CE6E, A);                                 // the standard command recognisers
    run(c, 0x0606C66E, A);                                 // facing from the held buttons
    if (sh2_bus_rd8(A + 86) != 22) run(c, 0x0606AB1C, A);  // walk
    run(c, 0x0606943C, A);                                 // the motion step
    run(c, 0x0606D66E, A + 76);                            // frame advance
    run(c, 0x0606D6DE, A + 76);                            // frame load
    c->r[5] = A + 120;
    c->r[6] = A + 76;
    c->r[7] = A + 100;
    run(c, 0x0606D782, A);  // the boxes of the frame into lists 1 to 4
    put_bytes(BOX_REQUEST + 4, {7, 9, 0, 0, 0xFF, 0xEC, 0, 0, 0, 5, 0, 5, 0, 5, 0, 1, 0, 2, 0, 3});
    c->r[5] = BOX_REQUEST;
    run(c, 0x0606E0E0, A);  // one box into list 5
}

void BM_GameActorFrames(benchmark::State &state) {
    set_up();
    const uint32_t first = actor(0), end = actor(kActors);
    std::vector<uint8_t> records(end - first), vars(VARS_END - VARS);
    memcpy(records.data(), sh2_wramh + (first & 0xFFFFF), records.size());
    memcpy(vars.data(), sh2_wramh + (VARS & 0xFFFFF), vars.size());
    sh2_ctx c{};
    c.r[15] = 0x060FE000;
    g_misses = 0;
    for (auto _ : state) {
        memcpy(sh2_wramh + (first & 0xFFFFF), records.data(), records.size());
        memcpy(sh2_wramh + (VARS & 0xFFFFF), vars.data(), vars.size());
        for (g_frame = 0; g_frame < kFrames; ++g_frame)
            for (int k = 0; k < kActors; ++k) actor_frame(&c, actor(k));
        benchmark::DoNotOptimize(c.r[0]);
    }
    if (g_misses) state.SkipWithError("a call reached the interpreter");
    if (sh2_bus_rd32(first + 124) <= 0x00640000u || sh2_bus_rd8(first + 86) != 22)
        state.SkipWithError("the actors did not walk");
    state.SetItemsProcessed(state.iterations() * kActors * kFrames);  // actor frames
    sh2_test_reset();
}

BENCHMARK(BM_GameActorFrames);

}  // namespace
