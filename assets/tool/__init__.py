"""The asset tool: `kinds` plan the steps, and `runner` carries out those that are out of date."""
