/*
 * Names LiveForm as a class; pointers and references need no more.
 */
#pragma once
class LiveForm;
