// The event-8 scene end to end: a synthetic ST082.BIN (zeros but for the step table) activated by its
// hash, then frame after frame of the hook's event-8 part with the cast finishing every command at once,
// the queue empty and the camera arriving within the frame, from step 0 to the end of the script.
#include <gtest/gtest.h>

#include <vector>

#include "ev8_rig.h"
#include "runtime/sh2.h"

namespace {

using namespace ev8;
using std::vector;

std::vector<uint8_t> synthetic_image(uint32_t size) {
    std::vector<uint8_t> image(size, 0);
    for (int k = 0; k < 31; ++k) {
        image[st082::EV8_STEPS - st082::IMAGE + 2 * k] = (uint8_t)((uint16_t)OFFSETS[k] >> 8);
        image[st082::EV8_STEPS - st082::IMAGE + 2 * k + 1] = (uint8_t)OFFSETS[k];
    }
    return image;
}

TEST(St082Ev8EndToEnd, TheWholeScriptOnTheLoadedStage) {
    rig r(nullptr);
    sh2_module st082 = st082_module;
    st082.size = st082::IMAGE_END - st082::IMAGE;
    const std::vector<uint8_t> image = synthetic_image(st082.size);
    st082.hash = sh2_fnv1a64(image.data(), image.size());
    const sh2_module *list[] = {&st082, nullptr};
    sh2_overlay_register(list);
    ASSERT_FALSE(sh2_overlay_is_active(&st082));
    r.f.put_bytes(st082::IMAGE, image);
    sh2_overlay_loaded("ST082.BIN", st082::IMAGE, st082.size);
    ASSERT_TRUE(sh2_overlay_is_active(&st082));

    // The hook's end stands in for GAME.BIN's camera too: the centre arrives at its target.
    r.f.stub(st082::F_0609AEA2, [&r](sh2_ctx &c) {
        r.ended = true;
        r.f.put32(EV + 68, r.f.get32(EV + 56));
        hook_end(c);
    });
    for (uint32_t s : {1u, 2u, 8u}) r.f.put8(actor(s) + act::ACTION, 16);
    r.f.put8(EV + 10, 6);
    vector<uint32_t> steps = {0}, messages, tracks, pictures;
    int drawn = 0, frames = 0, spawns = 0;
    while (r.step() != 31 && frames < 5000) {
        const uint8_t step = r.step();
        for (uint32_t s : {7u, 8u, 9u, 10u, 11u, 12u}) r.result[s] = 1;
        if (step >= 23) r.result[7] = 0xFFFFFFFFu;  // slot 7 has left
        r.f.put32(FRAME + 116, step == 4 ? 10 : 1);
        r.frame();
        ++frames;
        if (r.step() != step) steps.push_back(r.step());
        for (uint32_t m : r.messages()) messages.push_back(m);
        for (const call_rec &c : calls_to(r.f, k0::F_06008714)) tracks.push_back(c.r[4]);
        for (const call_rec &c : calls_to(r.f, k0::F_060087F4)) tracks.push_back(0x100 | c.r[4]);
        for (const call_rec &c : calls_to(r.f, k0::F_06009976)) pictures.push_back(c.r[5] - PICTURES);
        drawn += (int)r.count(k0::F_06010E68);
        spawns += (int)r.count(game::F_060620F6);
    }
    vector<uint32_t> all(32);
    for (uint32_t k = 0; k < 32; ++k) all[k] = k;
    EXPECT_EQ(steps, all);
    EXPECT_EQ(messages,
              (vector<uint32_t>{9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25}));
    EXPECT_EQ(tracks, (vector<uint32_t>{6, 24, 0x104, 12}));
    EXPECT_EQ(pictures, (vector<uint32_t>{0x1000, 0x2000, 0x3000}));
    EXPECT_EQ(spawns, 4);
    EXPECT_GT(drawn, 256 * 4) << "the overlay is drawn through the picture changes";
    EXPECT_EQ(r.ev32(44), 0u);
    EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 0u);
    EXPECT_EQ(r.f.get8(EV + 10), 3u) << "route 30's scene state";
    EXPECT_EQ(r.f.get8(actor(8) + act::CAMERA_MARK), 1u);
    // The script has ended: the dispatch runs no case, the tail alone.
    r.frame();
    EXPECT_EQ(r.step(), 31);
    EXPECT_EQ(r.actions(), vector<uint32_t>{});
}

}  // namespace
