/*
 * Declares Alarms without defining it, for Probe.cpp's include in quotes.
 */
#pragma once
class Alarms;
