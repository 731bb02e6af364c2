// What the program does when the window loses the keyboard focus or a pad is pulled out: a level
// pauses (the pause panel) and the sound holds until the player unpauses; elsewhere the sound
// holds while the focus is away. Also sets the pace of the speed assist. Owns whether the window
// has the focus, alive for the whole run.
#pragma once

// Once a frame, after the input refresh.
void AtenderFocoYMandos();
// The window has the focus (it has at start).
bool VentanaConFoco();
