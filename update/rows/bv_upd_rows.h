// The two update rows of the game's PC options page: row 0 the game itself, row 1 the HD pack. Each
// row is a small state machine; a check and a download run on detached threads, and the page reads a
// snapshot every frame, so the frame never waits for the network. All calls come from the main thread.
#pragma once
#include <stdint.h>

// Row states.
enum {
    BV_UPD_UNAVAILABLE = 0,  // no signature key built in; row 0 also from a packaged image or without a
                             // build for this platform on the server
    BV_UPD_IDLE = 1,         // available, no check made yet
    BV_UPD_CHECKING = 2,
    BV_UPD_CURRENT = 3,
    BV_UPD_AVAILABLE = 4,  // a newer game build or a newer pack
    BV_UPD_DOWNLOADING = 5,
    BV_UPD_DONE = 6,        // staged and handed to the apply-update helper, or the pack installed
    BV_UPD_ERROR = 7,       // detail "SERVIDOR" / "SERVER", "FIRMA NO VALIDA" / "BAD SIGNATURE" or empty
    BV_UPD_OFFLINE = 8,     // detail "SIN CONEXION" / "OFFLINE"
    BV_UPD_NEEDS_GAME = 9,  // the pack needs a newer game (row 1)
};

// The snapshot the options page reads. done and total are filled in state 5 only.
struct bv_upd_status {
    int32_t state;
    char version[24];
    int64_t done;
    int64_t total;
    int32_t restart;
    char detail[32];
};

// A row number above 1 is ignored (a status then stays all zero, state 0).
void bv_upd_check(int row);   // starts a check unless the row is in state 0, 5 or 6 or busy
void bv_upd_start(int row);   // starts the download in state 4 when not busy
void bv_upd_cancel(int row);  // asks a running download to stop (back to state 4, its files kept)
void bv_upd_status(int row, struct bv_upd_status *out);
// The player chose another language (es = 1 for Spanish): the client's messages and the row details
// follow it from now on.
void bv_upd_language_changed(int es);
