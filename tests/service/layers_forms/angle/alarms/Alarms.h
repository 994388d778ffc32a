/*
 * Declares Alarms without defining it, for Probe.cpp's include in angle brackets.
 */
#pragma once
class Alarms;
