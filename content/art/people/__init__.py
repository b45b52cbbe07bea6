"""The townspeople and the tutors."""
