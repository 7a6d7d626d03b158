// What a loaded level or sequence holds, drawn and broken: shared by the
// targets that read a level or a sequence script in either game.
#pragma once

// Draws every trigger object and entity into the draw recorder (installed
// by the target), within the frame's bound of the world's drawing, then a
// whole game frame, and breaks and shatters the triggers, a few each frame,
// the view standing on another trigger each frame: the drawing and breaking
// paths meet every box a file can make. Bounded: frames frames of at most a
// few breaks each.
void Fuzz_DrawAndBreak(int frames);
