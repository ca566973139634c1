// Extras of the OpenGL backend beyond the gfx_backend table.
#pragma once

// Waits until the GPU has finished every command issued so far (benchmarks and tests).
void gl_finish(void);
