// The stage rig: one stage overlay end to end on a synthetic image. GAME.BIN's table (and any other
// resident table the test names) is installed, the stage's descriptor gets the hash of an image that is
// zeros but for the tables the test writes, the image is written at the descriptor's load address and
// activated by that hash, the stage entry runs with its loaders stubbed and the hooks it stores are
// read back, GAME.BIN's system task runs frames over the frame hook, and actors run on the actor hook
// from their set-up through running frames to their removal. Every run goes through the fixture, so a
// call that reaches the interpreter fails unless the test allowed it; a resume (the rest of a routine
// left to the interpreter) fails too.
//
//   stage_rig r(st091_module);
//   r.image16(st091::SETUP_CASES + 2 * 3, 186);             // what the frames read of the file
//   r.load();                                               // registered, written, active
//   r.loaders({game::F_060609EE, ...}, {{game::F_06060DFE, 0x1000}});
//   r.run_entry();                                          // R4 = 0x00258000, R5 = 0x220
//   r.expect_hooks({.frame = 0x060994D4, .subtasks = 0x060A2AC0, .actor = 0x060981D8});
//   r.system_frame();                                       // GAME.BIN's task on TASK
//   r.actor_world({...});                                   // the services around the actors
//   r.add_actor({.slot = 1, .kind = 3, .player = true});
//   r.actor_frame();                                        // every present actor once; calls in r.log
//   r.expect_removal(9, {1});                               // state 2, a quiet frame, the removal
#pragma once
#include <stdint.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "harness/guest_fixture.h"
#include "runtime/sh2.h"

constexpr uint32_t STAGE_TASK = 0x060C4000u;      // GAME.BIN's system task record the frames run on
constexpr uint32_t STAGE_ENTRY_R4 = 0x00258000u;  // the stage entry's arguments as the mode starts it
constexpr uint32_t STAGE_ENTRY_R5 = 0x220u;

// The actor record of a slot.
inline uint32_t stage_actor_at(uint32_t slot) {
    return 0x060C8000u + 0x200 * slot;
}

// The three hooks the stage entry stores in GAME.BIN's words.
struct stage_hooks {
    uint32_t frame = 0, subtasks = 0, actor = 0;
};

// A loader that answers R0 = R4 + offset (the end address of what it loaded).
struct stage_loader {
    uint32_t addr, end_offset;
};

// One actor as GAME.BIN's spawn leaves it: run length 4, the actor hook as handler, its slot, kind and
// pad, the stun points, X, and its entries in the actor, sub-task and panel tables.
struct stage_cast {
    uint32_t slot = 1, kind = 0;
    bool player = false;  // pad 0 and the party byte 0; otherwise pad 0xFF and party byte 0x80
    int32_t x = 0x01000000;
    uint32_t params = 0;  // the parameter block word, 0 = left zero
    uint16_t points = 0;  // the points word, 0 = left zero
    bool party = true;    // writes the slot's party byte
    bool panel = true;    // the panel table entry
    uint32_t state = 0;   // the task state (0: the set-up frame comes first)
};

class stage_rig {
public:
    guest_fixture f{nullptr};
    sh2_module desc;             // the stage's descriptor, with the synthetic image's hash once loaded
    std::vector<uint8_t> image;  // zeros but for what the test writes before load()
    std::vector<call_rec> log;   // the calls of the actor frames since the last clear
    std::vector<uint32_t> allowed_resumes;

    // The resident tables (GAME.BIN's unless others are named) installed, the descriptor copied; a
    // descriptor without a size (the file's size not known) takes the image up to `image_end`.
    explicit stage_rig(const sh2_module &stage, std::initializer_list<const sh2_module *> resident = {},
                       uint32_t image_end = 0);

    // The synthetic image, big-endian, by guest address.
    void image8(uint32_t addr, uint8_t v);
    void image16(uint32_t addr, uint16_t v);
    void image32(uint32_t addr, uint32_t v);
    void image16s(uint32_t addr, std::initializer_list<int16_t> v);
    // Registers the descriptor (and `also`, further overlays the test loads later) with the image's
    // hash, writes the image at the load address and reports the load: fails unless the stage is
    // active afterwards and was not before.
    void load(std::initializer_list<sh2_module *> also = {});
    // A synthetic image of another descriptor: its hash set from `bytes` (registered by load()).
    static void hash_of(sh2_module &m, const std::vector<uint8_t> &bytes);

    // The stage entry's loaders: recorders, and those that answer an end address.
    void loaders(std::initializer_list<uint32_t> plain, std::initializer_list<stage_loader> ending = {});
    // Clears the three hook words and runs the stage entry; GAME.BIN's task set-up (06061778) is
    // recorded with the hooks as they are at its call, then runs `on_setup` when the test set one.
    void run_entry(uint32_t r4 = STAGE_ENTRY_R4, uint32_t r5 = STAGE_ENTRY_R5);
    std::function<void(sh2_ctx &)> on_setup;
    stage_hooks hooks_at_setup;  // at the task set-up's call
    std::vector<call_rec> setup_calls;
    // The hooks stored now, and at the set-up's call when the entry reached it, equal `want`.
    void expect_hooks(const stage_hooks &want) const;
    stage_hooks hooks() const;
    // The task set-up reached once by a jump (PR the entry's own return), with these R4, R5, R6.
    void expect_setup_jump(uint32_t r4, uint32_t r5, uint32_t r6) const;

    // GAME.BIN's first system frame on a zeroed STAGE_TASK (event and pause bytes 0) with the hook
    // routine at `hook` stubbed: the task set itself up (state 1) and called the hook once with its
    // record.
    void expect_hook_frame(uint32_t hook);
    // GAME.BIN's system task (06062238) on `task`: one frame; `frames` runs n of them, `each(k)` after
    // frame k, stopping early when `until()` holds after a frame. Returns the frames run.
    void system_frame(uint32_t task = STAGE_TASK);
    int system_frames(int n, const std::function<void(int)> &each = {},
                      const std::function<bool()> &until = {}, uint32_t task = STAGE_TASK);

    // The services around the actors stood in: the kernel's drawers (06005C04, 060082B4, 0600F0A8) and
    // removal (060093FA), GAME.BIN's boxes (0606D782), motion and check steps, pad reader and character
    // records, plus `extra`; GAME.BIN's frame loader (0606D6DE) loads a frame that moves `dx` pixels,
    // and the placement (0606D2BC) puts the actor on screen; those of the default set named in `native`
    // run as built. The actor, sub-task and panel tables start empty; the pause and event bytes at 0.
    void actor_world(std::initializer_list<uint32_t> extra = {}, uint8_t dx = 2,
                     std::initializer_list<uint32_t> native = {});
    uint32_t add_actor(const stage_cast &a);
    // Runs every actor added whose table entry is still its record, in the order added, with R4 = the
    // record and the handler it holds; the calls go to `log`.
    void actor_frame();
    // n actor frames; the pause byte set in frame `frozen` (-1: none) and cleared after.
    void actor_frames(int n, int frozen = -1);
    // After the set-up frame: every actor in state 1, its frame timer 0xFFFF, nothing drawn.
    void expect_set_up() const;
    // Sixteen running frames with the seventh frozen, then one more, the calls of all in `log`: at
    // speed 0 each actor moved 15 sub-steps of `dx` pixels, every actor drawn in every frame, its
    // boxes and a player's pad read in the 16 that were not frozen.
    void run_frames_with_a_frozen_one();
    // State 2 set from outside: one quiet frame to state 3, then the removal: the slot's entries in the
    // three tables cleared (the panel entry kept when `clears_panel` is false), the kernel's removal
    // called once with the record, `stays` untouched.
    void expect_removal(uint32_t slot, std::initializer_list<uint32_t> stays, bool clears_panel = true);

    size_t count(uint32_t addr) const;                  // in `log`
    std::vector<call_rec> logged(uint32_t addr) const;  // in `log`
    std::vector<call_rec> called(uint32_t addr) const;  // in the fixture's last run
    // The fixture's run with the rig's check: no resume the test did not allow.
    void run(uint32_t addr);

private:
    std::vector<stage_cast> actors_;
    uint8_t dx_ = 2;
    uint32_t entry_pr_ = 0;
};
