/*
 * Keeps the wall-clock time of the latest reported interaction, starting with construction.
 */
#include "IdleService.h"

IdleService::IdleService(QObject *parent) : QObject(parent), m_lastInteraction(QDateTime::currentDateTime())
{
}

void IdleService::registerInteraction()
{
    m_lastInteraction = QDateTime::currentDateTime();
}

#include "moc_IdleService.cpp"
