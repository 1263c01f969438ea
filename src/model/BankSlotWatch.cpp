/*
 * Each watch adds itself to its bank image when built and removes itself when destroyed.
 */
#include "model/BankSlotWatch.h"

#include "model/BankImage.h"

BankSlotWatch::BankSlotWatch(const BankImage& image, Changed changed) : image_(image), changed_(std::move(changed))
{
    image_.addWatch(this);
}

BankSlotWatch::~BankSlotWatch() { image_.removeWatch(this); }
