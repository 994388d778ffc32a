/*
 * Empty drag and drop handlers replace QGraphicsScene's, leaving the events' accepted state
 * untouched.
 */
#include "emap/mapscene.h"

MapScene::MapScene(QObject* parent) : QGraphicsScene(parent) {}

void MapScene::dragEnterEvent(QGraphicsSceneDragDropEvent*) {}

void MapScene::dragMoveEvent(QGraphicsSceneDragDropEvent*) {}

void MapScene::dropEvent(QGraphicsSceneDragDropEvent*) {}
