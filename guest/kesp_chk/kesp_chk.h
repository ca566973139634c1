// Fixed addresses of the backup-memory check module KESP_CHK.BIN (loaded at 0x06060000): its image,
// every code address its routines call (F_XXXXXXXX, named after the address) and the saves lists of
// its frame-building routines. Module data arrive with the image from the disc.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace kesp_chk {
// Module image; the module variables follow it.
constexpr uint32_t IMAGE = 0x06060000u;
constexpr uint32_t IMAGE_END = 0x06061508u;  // 5,384 bytes

// Module variables: the message screens' work area.
constexpr uint32_t SCREEN_STEP = 0x06061508u;    // u16: step of the active screen
constexpr uint32_t SCREEN_RESULT = 0x0606150Au;  // s16: 0, the choice at the end, -1 after a reset
constexpr uint32_t FADE_IN_TASK = 0x06061510u;   // u32: the running fade-in's block (+8 done)
constexpr uint32_t FADE_OUT_TASK = 0x06061514u;  // u32: the running fade-out's block (+8 done)
constexpr uint32_t PAD_RECORD = 0x06061518u;     // 8 bytes: the combined pad record; u16 +4 newly pressed
constexpr uint32_t SCREEN_DEVICE = 0x0606152Cu;  // u8: the device the screen speaks of
constexpr uint32_t TEXT_LINES = 0x06061530u;     // three text records, 20 bytes apart
constexpr uint32_t TEXT_LINE_SIZE = 20;

// Module data: texts (16-bit codes) and the background picture's file name.
constexpr uint32_t UNFORMATTED_LINE1 = 0x060614ECu;  // u32 x 2: line 1 for device 0 and device 1
constexpr uint32_t PICTURE_NAME = 0x060614F4u;       // the background picture of every screen
constexpr uint32_t UNFORMATTED_LINE2 = 0x06060F48u;
constexpr uint32_t INVALID_LINE1 = 0x0606141Cu;
constexpr uint32_t INVALID_LINE2 = 0x06061474u;
constexpr uint32_t PRESS_START_LINE = 0x06060FC0u;  // the last line of the screens answered with START
constexpr uint32_t CHOICE_QUESTION = 0x06061046u;   // device choice: the question and its two answers
constexpr uint32_t CHOICE_ANSWER0 = 0x0606109Eu;
constexpr uint32_t CHOICE_ANSWER1 = 0x060610BAu;
constexpr uint32_t SPACE_QUESTION = 0x060610DCu;  // not enough space: the question, answers left, right
constexpr uint32_t SPACE_ANSWER0 = 0x06061202u;
constexpr uint32_t SPACE_ANSWER1 = 0x0606120Au;
constexpr uint32_t SPACE_FOLLOW_LINE1 = 0x06061210u;  // the follow-up message's first line
constexpr uint32_t SPACE_FOLLOW_LINE2 = 0x06061500u;  // u32 x 2: its second line for device 0 and 1

// The choice screens' variables.
constexpr uint32_t MESSAGE_MODE = 0x0606150Cu;   // u16: not enough space, 0 question, 1 follow-up
constexpr uint32_t SCREEN_CHOICE = 0x0606152Au;  // u16: the answer cursor, 0 or 1

// The message screens.
constexpr uint32_t F_0606029C = 0x0606029Cu;  // per frame of the unformatted-device screen: R0 = 1 done
constexpr uint32_t F_06060CBA = 0x06060CBAu;  // per frame of the invalid-data screen: R0 = 1 done
constexpr uint32_t F_0606057E = 0x0606057Eu;  // per frame of the device choice: R0 = 1 done
constexpr uint32_t F_06060908 = 0x06060908u;  // per frame of the not-enough-space screen: R0 = 1 done
constexpr uint32_t F_06060198 = 0x06060198u;  // device not formatted, R4 = device
constexpr uint32_t F_06060458 = 0x06060458u;  // device choice: R0 = the chosen device, -1 on reset
constexpr uint32_t F_060607F0 = 0x060607F0u;  // not enough free space, R4 = device: R0 = the answer
constexpr uint32_t F_06060B9C = 0x06060B9Cu;  // save data invalid

// The start-up check: 06060000 pushes R14 and sets R14 = 1, 06060004 pushes the rest.
constexpr sh2_saves SAVES_06060000{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr sh2_saves SAVES_06060198{14, SH2_PR};
constexpr sh2_saves SAVES_0606029C{14, 13, 12, SH2_PR};
}  // namespace kesp_chk
