/*
 * Forward declaration only: LiveForm stays incomplete for whoever includes this.
 */
#pragma once
class LiveForm;
