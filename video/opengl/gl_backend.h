// Extras of the OpenGL backend beyond the gfx_backend table.
#pragma once
#include <stdint.h>

// Waits until the GPU has finished every command issued so far (benchmarks and tests).
void gl_finish(void);
// Benchmarks: the device's fill rate at the composite's size. One full-screen pass that samples the
// composite and writes a target of the same size, waited for; -1 when there is no composite yet.
int gl_reference_pass(void);
// Benchmarks: drops every program made for a frame state, as if none had been made yet.
void gl_forget_state_programs(void);
// Tests: the window's drawable as the present pass left it (before the buffer swap), RGBA8 rows top
// first in a malloc'd buffer; null without a context.
uint8_t *gl_read_window(int *w, int *h);
