// The launcher window shown before the game.
#pragma once

// Runs the launcher until it closes; true only when it was closed by Play.
bool EjecutarLanzador();
