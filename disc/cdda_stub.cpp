// Stand-in for the CD-DA player until it lands: nothing is rendered, so the position stands still;
// an empty play range still ends at once, as the player would end it.
#include "disc/cdda.h"

void hle_cdda_sync(void) {
    if (bv_cdda.status == 3 && bv_cdda.start_fad == bv_cdda.end_fad) bv_cdda.status = 1;
}
void hle_cdda_command(void) {}
