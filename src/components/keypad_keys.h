#pragma once

#include <QString>

// The on-screen keypad key that a key of the physical keyboard stands for: a digit (the
// main row or the number pad) for itself, Backspace for the keypad's erase key and Enter
// for its confirm key (either may be empty where the keypad has none). Empty for any
// other key and for keys held with Ctrl, Alt or Meta.
QString keypadKeyFor(int key, int modifiers, const QString& erase, const QString& confirm);
