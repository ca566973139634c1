/*
 * Holds the one shared CD-DA state, zeroed at program start.
 */
#include "disc/cdda.h"

cdda_state bv_cdda;
