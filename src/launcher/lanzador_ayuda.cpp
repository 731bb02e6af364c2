/*
 * Keeps the manual as a fixed array of lines and joins them into the one text the launcher's help
 * box shows.
 */
#include "launcher/lanzador_ayuda.h"

// The declared size must match the entries: fewer entries leave empty views at the end, one more
// will not compile. Empty entries are the manual's blank lines, and a line ending in a space
// continues on the next entry.
const std::array<std::string_view, 55> LineasAyuda = {
    "TOBOLINO ADVENTURES MANUAL",
    "",
    "Tobolino Adventures is a platforms game whose mission is to guide Tobolino ",
    "through 30 levels and to rescue her small friends.",
    "",
    "The enemies can not be eliminated, we should avoid touching.",
    "",
    "At each level we must find a key and open the door where a small tobolino is ",
    "caught.",
    "",
    "ITEMS",
    "",
    "Along the road we find the following items which will facilitate our mission.",
    "",
    "Strawberries: If we collect 50 strawberries, we get an extra life.",
    "",
    "Bubbles: It is a protection that will give immunity for a few seconds if you touch ",
    "an enemy.",
    "",
    "Hourglass: This object will paralyze the enemies for a few seconds.",
    "",
    "Spring: If we jumps on it we can reach higher.",
    "",
    "KEYBOARD AND JOYSTICK",
    "",
    "During the game we can use these keys:",
    "",
    "Keys: LEFT or RIGHT -> MOVE",
    "Key: DOWN -> CROUCH",
    "Keys: SPACE, Z, LEFT CONTROL or joystick buttons 1 o 2 -> JUMP",
    "Key: P, Return or joystick button 3 -> PAUSE. The pause will inform us of the ",
    "number of lives, strawberries, and if we got the key:",
    "Key: ESCAPE -> Back to map, back to the screen presentation or exit the game.",
    "",
    "LEVELS",
    "",
    "The game contains 6 worlds where each world contains 5 levels. The worlds are ",
    "as follows:",
    "",
    "Tobolinoa Island",
    "Marino Sea",
    "Fresinata Land",
    "Perenne Forest",
    "Cavernicola Caves",
    "Grumbolt Castle",
    "",
    "In the last level of the Grumbolt Castle must remove it by throwing a coconut.",
    "",
    "RECOMMENDED REQUIREMENTS",
    "",
    "CPU: Pentium 4 o highest.",
    "Video Card: 32 MB VRAM compatible with OpenGL.",
    "Memory: 128 MB",
    "HDD: 20 MB.",
    "Operating System: Windows XP / Windows Vista",
};

// Puts a newline between entries but none after the last, so {"A", "", "B"} gives "A\n\nB"; the
// string is rebuilt on each call.
std::string TextoAyuda() {
  std::string texto;
  for (std::size_t i = 0; i < LineasAyuda.size(); ++i) {
    if (i > 0) texto += '\n';
    texto += LineasAyuda[i];
  }
  return texto;
}
