// The start-up of the game program, step by step, and its shutdown.
#pragma once
#include <stddef.h>

struct sdlx_window;

#include <string>

// Runs the game program: returns the exit status (2 for a bad command line, 1 when it cannot start,
// 0 after the game returned to the BIOS, and 0 when SIGTERM or SIGINT ended it: the long steps of the
// start-up, the disc check first, look at the request and end the start with a line that says during
// what it came, making no window after it).
int bv_main(int argc, char **argv);

// Starts the log file once the command line is good (the program's entry sets it; null: no log).
extern void (*bv_start_log)(void);

// Called with the name of every start-up step as it begins (tests record the order); null: nothing.
extern void (*bv_start_step)(const char *step);

// Asks the player for the disc's CUE sheet: 1 with the path in out, 0 when cancelled, -1 when no dialog
// can be shown. The default is the desktop's file dialog; tests put their own in.
extern int (*bv_ask_disc)(char *out, size_t size);

// Shows an error box of the text and waits until it is closed (or SIGTERM or SIGINT came). The default
// is SDL's box; tests put their own in. Not called when BV_NODIALOGS is set.
extern void (*bv_error_box)(const char *text);
// The title of SDL's error box (the game's name). SDL's box names no process: a test gives its box a
// title of its own to tell it on the screen from the boxes of the tests beside it.
extern const char *bv_error_box_title;

// The first start without a disc path: asks for a CUE sheet and imports it into "<data>/datos". 0 when
// the imported sheet "<data>/datos/bv.cue" is ready, BV_START_ENDED when SIGTERM or SIGINT ended the
// picker or the import, else the exit status.
constexpr int BV_START_ENDED = -1;
int bv_first_start_import(const char *datos_dir);

// The HD pack at start-up, by BV_PACK: unset or empty, a pending pack is moved into place and then
// "<data>/packs/hd.bvp" is mounted; "0" mounts none; any other value is the pack's path. Only a file
// that exists is mounted.
void bv_mount_pack(void);

// The class of the game's window (X11 WM_CLASS), the launcher's too: the desktop entries the launcher
// makes name it as StartupWMClass.
#define BV_WINDOW_CLASS "BrimvaleHDRemaster"

// Called with the game's window once it is made (the entry puts the window's icon in); null: nothing.
extern void (*bv_window_made)(sdlx_window *window);

// The width, in characters, the lines of a message box are wrapped to.
constexpr size_t BV_BOX_WIDTH = 60;
// The text with every paragraph (a run of text between newlines) wrapped at blanks to lines of at most
// width characters; a longer word is cut (after a '/' in its second half where there is one).
std::string bv_wrap_text(const std::string &text, size_t width);
// How the player reaches the launcher from a program in program_dir: "the launcher (bash
// scripts/run.sh --launcher in the source folder)" for a build of scripts/run.sh in a source tree
// (no version.json beside it), the menu entry the launcher made when it starts BVLauncher of that
// folder, else "BVLauncher in <program_dir>".
std::string bv_launcher_hint(const char *program_dir);
// The error box of a disc that cannot be used: the cause (the last line in said, what the disc check
// wrote, without its tag), a blank line, then what to do, both wrapped to BV_BOX_WIDTH.
std::string bv_disc_error_box(const std::string &said);
// What a fault of the guest code says, on the terminal and the log (*line) and in its box (*box): the
// disc file whose bytes the latest load put at pc (file), or that no load put anything there, and then
// the file of the latest load (last, which wrote [last_start, last_end); null: nothing was loaded); the
// box gives the cause, a blank line, then what to do and where the log is (log, the log file's path;
// null: none).
void bv_guest_fault_texts(const char *file, uint32_t pc, const char *last, uint32_t last_start,
                          uint32_t last_end, const char *log, std::string *line, std::string *box);
