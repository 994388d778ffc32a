/*
 * Declares Alarms without defining it, for Probe.cpp's include by relative path.
 */
#pragma once
class Alarms;
