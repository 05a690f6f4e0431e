"""Reads, checks and packs the design tables."""
