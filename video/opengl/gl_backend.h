// Extras of the OpenGL backend beyond the gfx_backend table.
#pragma once

// Waits until the GPU has finished every command issued so far (benchmarks and tests).
void gl_finish(void);
// Benchmarks: the device's fill rate at the composite's size. One full-screen pass that samples the
// composite and writes a target of the same size, waited for; -1 when there is no composite yet.
int gl_reference_pass(void);
// Benchmarks: drops every program made for a frame state, as if none had been made yet.
void gl_forget_state_programs(void);
