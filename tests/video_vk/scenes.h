// Scenes drawn by both renderers: the OpenGL tests' scenes and a busy frame.
#pragma once
#include "video/video_fixture.h"

namespace vks {

struct scene {
    const char *name;
    void (*make)(vt::snap &s);
    int scales[3];  // 0 ends the list
};
extern const scene scenes[];
extern const int scene_count;

// The common registers: display on at 320 x 224, RGB sprites, sprite priorities 1; an empty list.
void base(vt::snap &s);
void cell_layer(vt::snap &s);

}  // namespace vks
