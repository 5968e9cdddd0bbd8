#pragma once

#include <functional>

// The system beep. Tests replace the sound with a counter.
class Beeper {
public:
    static void beep();

    // Replaces the sound; an empty function restores it.
    static void setHandler(std::function<void()> handler);
};
