// Fixed addresses of the options module OPTION.BIN (loaded at 0x06060000): its image, its data, its
// variables, the code addresses its routines call, hand on or allocate as task handlers, and the saves
// lists of its routines. Module data arrive with the image from the disc.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace opt {
constexpr uint32_t IMAGE = 0x06060000u;
constexpr uint32_t IMAGE_END = 0x0606F674u;  // 63,092 bytes; the variables follow

// Module data (image).
constexpr uint32_t PICTURE_NAME = 0x06065678u;   // the background picture's file name
constexpr uint32_t MENU_TITLE = 0x06065684u;     // 16-bit codes: the top menu's title
constexpr uint32_t MENU_FOOTER = 0x06065694u;    // 8-bit string: the top menu's footer
constexpr uint32_t MENU_LABELS = 0x06065768u;    // u32 x 6: the items' label strings
constexpr uint32_t SCREEN_TITLE = 0x06065780u;   // 16-bit codes: the options screen's title
constexpr uint32_t SCREEN_FOOTER = 0x06065796u;  // 8-bit string: the options screen's footer
constexpr uint32_t LEAVE_LABEL = 0x06065946u;    // 8-bit string: the leave entry's label

// Top menu variables.
constexpr uint32_t MENU_STATE = 0x0606F674u;     // u16: state of the menu's step, 0..7
constexpr uint32_t MENU_RESULT = 0x0606F676u;    // s16: the menu's result
constexpr uint32_t MENU_FADE_IN = 0x0606F67Cu;   // u32: fade-in task
constexpr uint32_t MENU_FADE_OUT = 0x0606F680u;  // u32: fade-out task
constexpr uint32_t EXTRA_PLAYER = 0x0606F684u;   // s8: the player who confirmed item 2
constexpr uint32_t MENU_PAD = 0x0606F686u;       // pad_record, all players, key repeat applied
constexpr uint32_t MENU_REPEAT = 0x0606F68Eu;    // key_repeat_record

// Options screen variables.
constexpr uint32_t ROW_TASK_0 = 0x0606F698u;  // u32 x 11: the row tasks (see the screen's table)
constexpr uint32_t ROW_TASK_LEAVE = 0x0606F6C0u;
constexpr uint32_t SCREEN_STATE = 0x0606F6C4u;   // u16: state of the screen's step, 0..7
constexpr uint32_t SCREEN_RESULT = 0x0606F6C6u;  // s16: 0, or -1 after the button combination
constexpr uint32_t SCREEN_FADE_IN = 0x0606F6CCu;
constexpr uint32_t SCREEN_FADE_OUT = 0x0606F6D0u;
constexpr uint32_t CURSOR = 0x0606F6D4u;         // s16: the current row 0..10 (10 = leave)
constexpr uint32_t ROW_SET = 0x0606F6D6u;        // s8: row set 0, 1 or 2
constexpr uint32_t SCREEN_PAD = 0x0606F6D8u;     // pad_record
constexpr uint32_t SCREEN_REPEAT = 0x0606F6E0u;  // key_repeat_record

// Code.
constexpr uint32_t F_060600F0 = 0x060600F0u;  // top menu; R0 = the item's result
constexpr uint32_t F_06060188 = 0x06060188u;  // top menu step; R0 = 1 when finished
constexpr uint32_t F_060604B0 = 0x060604B0u;  // top menu title task
constexpr uint32_t F_060605BA = 0x060605BAu;  // top menu item task
constexpr uint32_t F_060606B0 = 0x060606B0u;  // options screen; R0 = 0 or -1
constexpr uint32_t F_0606074E = 0x0606074Eu;  // options screen step; R0 = 1 when finished
constexpr uint32_t F_06060C48 = 0x06060C48u;  // options screen frame task
constexpr uint32_t F_06060DA4 = 0x06060DA4u;  // row 0 task
constexpr uint32_t F_06060E8E = 0x06060E8Eu;  // row 3 task
constexpr uint32_t F_06060F6C = 0x06060F6Cu;  // row 4 task
constexpr uint32_t F_06061048 = 0x06061048u;  // row 5 task
constexpr uint32_t F_06061124 = 0x06061124u;  // row 6 task
constexpr uint32_t F_06061236 = 0x06061236u;  // row 1 task
constexpr uint32_t F_06061328 = 0x06061328u;  // row 2 task
constexpr uint32_t F_06061400 = 0x06061400u;  // row 7 task
constexpr uint32_t F_060614DC = 0x060614DCu;  // row 8 task
constexpr uint32_t F_060615B8 = 0x060615B8u;  // row 9 task
constexpr uint32_t F_06061698 = 0x06061698u;  // leave entry task
constexpr uint32_t F_06061754 = 0x06061754u;  // button-mapping screen
constexpr uint32_t F_06062EB4 = 0x06062EB4u;  // screen of menu result 3, R4 = its player
constexpr uint32_t F_060644B8 = 0x060644B8u;  // screen of menu result 4

constexpr sh2_saves SAVES_06060000{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // 06060004 pushes from R12 on
constexpr sh2_saves SAVES_060600F0{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr sh2_saves SAVES_06060188{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_060604B0{14, SH2_PR};                        // and an 8-byte rectangle below
constexpr sh2_saves SAVES_060605BA{14, SH2_PR};                        // and an 8-byte rectangle below
constexpr sh2_saves SAVES_060606B0{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // 060606F4: the loop head
constexpr sh2_saves SAVES_0606074E{14, 13, 12, SH2_PR};  // its fragments enter with the frame pushed
constexpr sh2_saves SAVES_06060C48{14, SH2_PR};          // and an 8-byte rectangle; 06060CFE enters with it
// Every row routine: 06060DA8 enters row 0 with R14 pushed; the row mid entries with the frame and
// the 8-byte rectangle below it.
constexpr sh2_saves SAVES_06060DA4{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_06061698{14, SH2_PR};  // and an 8-byte rectangle below

// Sound test rows 2 to 5.
constexpr uint32_t CATALOGUE_NAMES = 0x0606E380u;  // u32 by id: the catalogue entries' names
constexpr uint32_t ROW3_NAMES = 0x06065C10u;       // u32 x 15: row 3's set names
constexpr uint32_t ROW5_LABEL = 0x06065C4Cu;       // 16-bit codes: row 5's label
constexpr uint32_t LOAD_BUFFER = 0x00200000u;      // low work RAM: the sound loaders' buffer
constexpr sh2_saves SAVES_0606288C{14, 13, 12,
                                   11, 10, SH2_PR};  // then the 8-byte rectangle; 06062970 enters with them
constexpr sh2_saves SAVES_06062A82{
    14, 13, 12, SH2_PR};  // rows 3 and 4; then the rectangle; their mid entries enter with them
constexpr sh2_saves SAVES_06062DFE{14, 13, SH2_PR};  // then the rectangle

// Profile screen.
constexpr uint32_t PROFILE_STATE = 0x0606F79Cu;        // s16: the phase routine's state, 0..7
constexpr uint32_t PROFILE_RESULT = 0x0606F79Eu;       // s16: 0, or -1 after the button combination
constexpr uint32_t PROFILE_INPUT = 0x0606F7A2u;        // u16: 1 once the fade-in has ended
constexpr uint32_t PROFILE_FADE_IN = 0x0606F7A4u;      // u32: the fade-in task
constexpr uint32_t PROFILE_FADE_OUT = 0x0606F7A8u;     // u32: the fade-out task
constexpr uint32_t PROFILE_PLAYER = 0x0606F7ACu;       // s16: the screen's player, 0..5
constexpr uint32_t PROFILE_CURSOR_TASK = 0x0606F784u;  // u32 each: the tasks
constexpr uint32_t PROFILE_ROW_TASK = 0x0606F788u;     // the last row task allocated
constexpr uint32_t PROFILE_CELL_TASK = 0x0606F78Cu;    // the last cell task allocated
constexpr uint32_t PROFILE_CHOICE_TASK = 0x0606F790u;
constexpr uint32_t PROFILE_TALLY_TASK = 0x0606F794u;
constexpr uint32_t PROFILE_ERASE_TASK = 0x0606F798u;
constexpr uint32_t F_06062F58 = 0x06062F58u;  // profile screen phase step; R0 = 1 when over
constexpr uint32_t F_06063078 = 0x06063078u;  // profile screen set-up: the 27 tasks
constexpr uint32_t F_060633F6 = 0x060633F6u;  // profile cursor task
constexpr uint32_t F_06063A40 = 0x06063A40u;  // profile frame task
constexpr uint32_t F_06063B44 = 0x06063B44u;  // profile row task
constexpr uint32_t F_06063C54 = 0x06063C54u;  // profile cell task
constexpr uint32_t F_06063F5A = 0x06063F5Au;  // profile choice panel task
constexpr uint32_t F_06064118 = 0x06064118u;  // profile erase panel task
constexpr uint32_t F_06064266 = 0x06064266u;  // profile tally panel task
constexpr sh2_saves SAVES_06062EB4{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr sh2_saves SAVES_06062F58{14, 13, SH2_PR};  // then 8 bytes; 06062F68 enters with them
constexpr sh2_saves SAVES_06063078{14, 13, 12, 11,
                                   10, 9,  8,  SH2_PR};  // then the layout cursors; 0606327A enters with them

// Profile screen cursor task.
constexpr uint32_t PHASE_TABLE = 0x0606348Cu;  // s16 x 11: the cursor task's phase offsets
constexpr uint32_t PHASE_BASE = 0x0606347Cu;   // ... from here
constexpr uint32_t F_060639F0 = 0x060639F0u;   // R0 = 1 when another player is linked to profile R4
constexpr sh2_saves SAVES_060633F6{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // its mid entries enter with it
constexpr sh2_saves SAVES_060639F0{14, 12, 11};

// Profile screen drawing tasks.
constexpr uint32_t PROFILE_TITLE = 0x06065C58u;    // 16-bit codes: the screen's title
constexpr uint32_t PLAYER_LABELS = 0x0606DFF4u;    // u32 x 6: the players' labels
constexpr uint32_t NO_PROFILE_TEXT = 0x0606DFBCu;  // 16-bit codes: no profile / an empty profile
constexpr uint32_t CHOICE_TEXTS[4] = {0x06065C80u, 0x06065C88u, 0x06065C92u,
                                      0x06065CA0u};                           // finish, name, erase, back
constexpr uint32_t ERASE_TEXTS[3] = {0x06065CAEu, 0x06065CBEu, 0x06065CC6u};  // question, erase, keep
constexpr uint32_t TALLY_TEXTS[2] = {0x06065CD4u, 0x06065CCCu};  // the first and the second label
constexpr sh2_saves SAVES_06063A40{14, 13, 12,    11,
                                   10, 9,  SH2_PR};  // then 12 bytes; 06063B00 enters with them
constexpr sh2_saves SAVES_06063B44{14, SH2_PR};
constexpr sh2_saves SAVES_06063C54{14, 13, SH2_PR};  // then the 8-byte rectangle
constexpr sh2_saves SAVES_06063F5A{14, SH2_PR};      // and 06064118, 06064266; then the rectangle

// Archive section.
constexpr uint32_t CATALOGUE_CURSOR = 0x0606F7B0u;   // s16: the catalogue's cursor, 0..47
constexpr uint32_t ARCHIVE_STATE = 0x0606F7B2u;      // u16: the archive menu step's state, 0..7
constexpr uint32_t ARCHIVE_RESULT = 0x0606F7B4u;     // s16: 1 text page, 2 catalogue, 0 leave, -1 combination
constexpr uint32_t ARCHIVE_CURSOR = 0x0606F7BAu;     // s16: the archive menu's row 0..2
constexpr uint32_t ARCHIVE_FADE_IN = 0x0606F7BCu;    // u32: the fade-in task
constexpr uint32_t ARCHIVE_FADE_OUT = 0x0606F7C0u;   // u32: the fade-out task
constexpr uint32_t ARCHIVE_PAD = 0x0606F7C4u;        // pad_record, all players
constexpr uint32_t ARCHIVE_REPEAT = 0x0606F7CCu;     // key_repeat_record for UP and DOWN
constexpr uint32_t ARCHIVE_TITLE = 0x06065CE0u;      // 16-bit codes: the archive menu's title
constexpr uint32_t ARCHIVE_FOOTER = 0x06065D08u;     // 8-bit string: its footer
constexpr uint32_t ARCHIVE_ROW_TEXTS = 0x06065D70u;  // u32 x 3: the rows' texts
constexpr uint32_t ARCHIVE_TEXT = 0x06065DE4u;       // 16-bit codes: the section's own text
constexpr uint32_t CATALOGUE_TEXTS = 0x0606DF08u;    // u32 x 45: each catalogue entry's text
constexpr uint32_t F_0606453A = 0x0606453Au;         // archive menu screen; R0 = its result
constexpr uint32_t F_060645D2 = 0x060645D2u;         // archive menu step; R0 = 1 when faded out
constexpr uint32_t F_06064888 = 0x06064888u;         // archive menu frame task
constexpr uint32_t F_0606498E = 0x0606498Eu;         // archive menu row task
constexpr uint32_t F_06064A7C = 0x06064A7Cu;         // catalogue screen; R0 = its result
constexpr uint32_t F_06065338 = 0x06065338u;         // text page of the text R4; R0 = 0 or -1
constexpr sh2_saves SAVES_060644B8{14, 13, 12, 11, 10, 9, SH2_PR};
constexpr sh2_saves SAVES_0606453A{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr sh2_saves SAVES_060645D2{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_06064888{14, SH2_PR};  // and 0606498E; then the 8-byte rectangle

// Catalogue screen.
constexpr uint32_t CATALOGUE_STATE = 0x0606F7D8u;          // u16: the step's state, 0..7
constexpr uint32_t CATALOGUE_RESULT = 0x0606F7DAu;         // s16: 1 chosen, 0 back, -1 combination
constexpr uint32_t CATALOGUE_FADE_IN = 0x0606F7E0u;        // u32: the fade-in task
constexpr uint32_t CATALOGUE_FADE_OUT = 0x0606F7E4u;       // u32: the fade-out task
constexpr uint32_t CATALOGUE_PAD = 0x0606F7E8u;            // pad_record, all players
constexpr uint32_t CATALOGUE_REPEAT = 0x0606F7F0u;         // key_repeat_record for the directions
constexpr uint32_t CATALOGUE_BASE = 0x0606F7FCu;           // u32: where the catalogue file is loaded
constexpr uint32_t CATALOGUE_PATTERN_TABLE = 0x0606F800u;  // u32: its pattern table
constexpr uint32_t CATALOGUE_PATTERNS = 0x0606F804u;       // u32: its pattern data
constexpr uint32_t CATALOGUE_PATTERN_VRAM = 0x0606F808u;   // u32: the pattern data's zfx1 VRAM address
constexpr uint32_t CATALOGUE_COLOURS = 0x0606F80Cu;        // u32: its colour table
constexpr uint32_t PATTERN_VRAM = 0x25C60000u;
constexpr uint32_t CATALOGUE_FILE = 0x06065D7Cu;    // the catalogue file's name
constexpr uint32_t CATALOGUE_TITLE = 0x06065D8Au;   // 16-bit codes: the title
constexpr uint32_t CATALOGUE_FOOTER = 0x06065DB0u;  // 8-bit string: the footer
constexpr uint32_t LOCKED_COLOURS = 0x06065DC4u;    // u16 x 16: the colours of an entry not available
constexpr uint32_t F_06064BC0 = 0x06064BC0u;        // catalogue step; R0 = 1 when faded out
constexpr uint32_t F_06064DF6 = 0x06064DF6u;        // catalogue frame task
constexpr uint32_t F_06065042 = 0x06065042u;        // catalogue pictures task
constexpr uint32_t F_06065208 = 0x06065208u;        // catalogue cursor task
constexpr sh2_saves SAVES_06064A7C{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr sh2_saves SAVES_06064BC0{
    14, 13, 12, 11, 10, 9, 8, SH2_PR};  // 06064BD6 pushes PR; 06064C34 and 06064C3E enter with all
constexpr sh2_saves SAVES_06064DF6{14, 13, SH2_PR};  // and 06065042, 06065208; then the 8-byte rectangle

// Text page.
constexpr uint32_t TEXT_PAGE_TASK = 0x0606F810u;   // u32: the text task
constexpr uint32_t TEXT_PAGE_STATE = 0x0606F814u;  // u16: the page's state, 0..7
constexpr uint32_t TEXT_PAGE_LEVEL = 0x0606F816u;  // s16: the fades' colour offset, -256..0
constexpr uint32_t F_060654F8 = 0x060654F8u;       // text page task
constexpr sh2_saves SAVES_06065338{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then the text and the result
constexpr sh2_saves SAVES_060654F8{14, 13, SH2_PR};                    // then the box's rectangle
// Button-mapping screen.
constexpr uint32_t MAP_TITLE = 0x0606594Cu;          // 16-bit codes: the screen's title
constexpr uint32_t MAP_PLAYER_LABELS = 0x0606DFF4u;  // u32 per player: the player's label (16-bit codes)
constexpr uint32_t MAP_FOOTER = 0x06065970u;         // 8-bit string: the bottom line
constexpr uint32_t MAP_ROW_LABELS = 0x06065A14u;     // u32 x 8: label of button row 0..7
constexpr uint32_t MAP_FUNC_NAMES = 0x06065AD8u;     // u32 x 8: name of function 0..7
constexpr uint32_t MAP_LEAVE_LABEL = 0x06065AF8u;    // 16-bit codes: the leave row's label
constexpr uint32_t MAP_TITLE_TASK = 0x0606F6ECu;     // u32: title task record
constexpr uint32_t MAP_ROW_TASKS = 0x0606F6F0u;      // u32 x 8: row task records, row 0 first
constexpr uint32_t MAP_LEAVE_TASK = 0x0606F710u;     // u32: leave-row task record
constexpr uint32_t MAP_STATE = 0x0606F714u;          // s16: state of the screen's step, 0..7
constexpr uint32_t MAP_RESULT = 0x0606F716u;         // s16: 0, or -1 after the button combination
constexpr uint32_t MAP_FADE_IN = 0x0606F71Cu;        // u32: fade-in task
constexpr uint32_t MAP_FADE_OUT = 0x0606F720u;       // u32: fade-out task
constexpr uint32_t MAP_PAD = 0x0606F724u;            // pad_record: the controlling player's raw pad
constexpr uint32_t MAP_REPEAT = 0x0606F72Cu;         // key_repeat_record of the cursor
constexpr uint32_t MAP_CURSOR = 0x0606F736u;         // s16: 0..7 the button rows, 8 the leave row
constexpr uint32_t F_060617FE = 0x060617FEu;         // button-mapping step; R0 = 1 when finished
constexpr uint32_t F_06061AE0 = 0x06061AE0u;         // button-mapping title task
constexpr uint32_t F_06061C0E = 0x06061C0Eu;         // button-mapping row task
constexpr uint32_t F_06061DF0 = 0x06061DF0u;         // button-mapping leave-row task
constexpr sh2_saves SAVES_06061754{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // 06061778 enters with it
constexpr sh2_saves SAVES_060617FE{14, 13, 12, SH2_PR};
// The title task's fragments enter with the frame and its 8-byte rectangle below it.
constexpr sh2_saves SAVES_06061AE0{14, 13, 12, 11, 10, 9, SH2_PR};
constexpr sh2_saves SAVES_06061C0E{14, 13, 12, 11, SH2_PR};  // and 8 bytes below; 06061CC6 enters with them
constexpr sh2_saves SAVES_06061DF0{14, SH2_PR};              // and an 8-byte rectangle below

// Sound-test screen.
constexpr uint32_t SND_ROW_TASKS = 0x0606F73Cu;  // u32 x 6: the row tasks, in the table's order below
constexpr uint32_t SND_STATE = 0x0606F754u;      // s16: state of the screen's step, 0..7
constexpr uint32_t SND_RESULT = 0x0606F756u;     // s16: 0, or -1 after the button combination
constexpr uint32_t SND_INPUT = 0x0606F75Au;      // s16: 1 while the rows take input
constexpr uint32_t SND_FADE_IN = 0x0606F75Cu;    // u32: fade-in task
constexpr uint32_t SND_FADE_OUT = 0x0606F760u;   // u32: fade-out task
constexpr uint32_t SND_PAD = 0x0606F764u;        // pad_record: the OR of all players' raw pads
constexpr uint32_t SND_REPEAT = 0x0606F76Cu;     // key_repeat_record of the cursor
constexpr uint32_t SND_CURSOR = 0x0606F776u;     // s16: 0..5, 5 = the leave row
constexpr uint32_t SND_MODE_FLAG = 0x0606F778u;  // s16: nonzero while a row has the sound in mode 1
constexpr uint32_t F_06061F48 = 0x06061F48u;     // sound-test step; R0 = 1 when finished
constexpr uint32_t F_0606228A = 0x0606228Au;     // sound-test frame task
constexpr uint32_t F_060623A2 = 0x060623A2u;     // sound-test row, cursor value 1
constexpr uint32_t F_06062598 = 0x06062598u;     // sound-test row, cursor value 0
constexpr uint32_t F_0606288C = 0x0606288Cu;     // sound-test row, cursor value 2
constexpr uint32_t F_06062A82 = 0x06062A82u;     // sound-test row, cursor value 4
constexpr uint32_t F_06062C4A = 0x06062C4Au;     // sound-test row, cursor value 3
constexpr uint32_t F_06062DFE = 0x06062DFEu;     // sound-test leave row
// A push chain 06061E9C .. 06061EA8; 06061EAA pushes PR and runs the body.
constexpr sh2_saves SAVES_06061E9C{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr sh2_saves SAVES_06061F48{14, 13, 12, 8,
                                   SH2_PR};  // then the result word; its fragments enter with them

// Sound-test tasks and rows.
constexpr uint32_t SND_TITLE = 0x06065B04u;         // 16-bit codes: the sound test's title
constexpr uint32_t SND_FOOTER = 0x06065B14u;        // 8-bit string: its footer
constexpr uint32_t SND_EFFECT_LABEL = 0x06065B28u;  // 16-bit codes: the sound-effect row's label
constexpr uint32_t SND_CDDA_LABEL = 0x06065B32u;    // 16-bit codes: the CD-DA row's label
constexpr uint32_t SND_SET_LABEL = 0x06065B3Eu;     // 16-bit codes: the sound-set row's label
constexpr uint32_t SND_SET_NAMES = 0x0606E380u;     // u32 per set index: the set's name (16-bit codes)
constexpr uint32_t CDDA_START = 0x0606F77Cu;   // s32: the disc position the shown track started at, -1 none
constexpr uint32_t CDDA_RESUME = 0x0606F780u;  // s32: where a paused track resumes, -1 none
constexpr uint32_t CDDA_WAIT_READS = 1000;     // status reads after a seek before the play is given up
constexpr uint32_t F_0606285C = 0x0606285Cu;   // the CD-DA row's epilogue tail: pops R11 to R14
constexpr uint32_t F_06062970 = 0x06062970u;   // the sound-set row's continuation: LEFT, RIGHT, drawing
constexpr sh2_saves SAVES_0606228A{14, 13, 12, 11, 10, SH2_PR};  // and an 8-byte rectangle below
constexpr sh2_saves SAVES_060623A2{14, 13, 12, 11, SH2_PR};  // then 16 bytes; its fragments enter with them
// 06062598 pushes R14..R10, 060625A4 R9, R8 and PR; then 48 bytes; the fragments enter with them.
constexpr sh2_saves SAVES_06062598{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr sh2_saves SAVES_0606285C{14, 13, 12, 11};  // what the epilogue tail pops
}  // namespace opt
