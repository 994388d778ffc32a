/*
 * Gives includers the name LiveForm, without a definition or members.
 */
#pragma once
class LiveForm;
