#pragma once

#include <cstdint>
#include <string>

// What the window remembers between events, for as long as it exists.
struct WindowState {
    std::int16_t clicks = 0;      // presses since start-up or the last change of the name
    std::int32_t slidespan = 0;   // twips the banner travels in one draw
    std::int32_t dropspan = 0;    // twips the punishment label drops
    std::int32_t stepno = 0;      // counter of the banner and drop loops
    std::int16_t tintdraw = 0;    // first random draw of a press, 0 to 9
    std::string wavpath1;         // full path of the drum roll
    std::string wavpath2;         // full path of the strike
    std::int32_t mciresult1 = 0;  // result of the last command for the drum roll
    std::int32_t mciresult2 = 0;  // result of the last command for the strike
};
